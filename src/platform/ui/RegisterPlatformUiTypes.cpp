/*
 * Hands one registry to the Register function of each UI class included here, so that a caller
 * needs a single call; UIGraphic goes ahead of the image and text classes derived from it.
 */
#include "platform/ui/RegisterPlatformUiTypes.h"

#include "platform/ui/KeyShortcut.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISwipe.h"
#include "platform/ui/UIText.h"

namespace engine {

void RegisterPlatformUiTypes(TypeRegistry& registry) {
    UIGraphic::Register(registry);
    UIImage::Register(registry);
    UIText::Register(registry);
    UIButton::Register(registry);
    UISwipe::Register(registry);
    KeyShortcut::Register(registry);
    KeyboardButtonFocus::Register(registry);
}

}  // namespace engine
