/*
 * Puts an image in front of a list of events: a request raises the event at its index if the image
 * has a picture, and otherwise ends quietly.
 */
#include "ui/UIImageNullImageSourceEventFilter.h"

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/UIImage.h"

void UIImageNullImageSourceEventFilter::FireEventIfSourceIsNotNull(int eventIndex) {
    // Tested before the index, so a bad index goes unreported while there is no picture.
    if (!targetImage || !targetImage->HasPicture()) return;
    // An index outside the list is a scene fault: reported, nothing raised.
    if (eventIndex < 0 || eventIndex >= static_cast<int>(onFireEvents.size())) {
        GetWorld().GetLog().Error("UIImageNullImageSourceEventFilter: no event " + std::to_string(eventIndex) +
                                  " (the list has " + std::to_string(onFireEvents.size()) + ")");
        return;
    }
    // The index is within the list here: with three events, 0 to 2 arrive, while -1 and 3 were
    // reported.
    onFireEvents[static_cast<size_t>(eventIndex)].Invoke();
}

void UIImageNullImageSourceEventFilter::Register(engine::TypeRegistry& registry) {
    using Self = UIImageNullImageSourceEventFilter;
    registry.Component<Self>("UIImageNullImageSourceEventFilter")
        .Field("targetImage", &Self::targetImage)
        .Field("onFireEvents", &Self::onFireEvents)
        .Operation("FireEventIfSourceIsNotNull", &Self::FireEventIfSourceIsNotNull);
}
