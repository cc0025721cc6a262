/*
 * Polls the cover state every frame and passes a change on to the graphics of the owner and its
 * descendants. Only graphics are switched, not the objects, so this component's Update can bring
 * them back.
 */
#include "ui/UIHiddenWhileTableCovered.h"

#include "model/TableCoverSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"

namespace {

// Gives each graphic the same state, without remembering the one it had.
void SetGraphicsEnabled(engine::SceneObject& object, bool enabled) {
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<engine::UIGraphic*>(component.get())) graphic->SetEnabled(enabled);
    for (engine::SceneObject* child : object.Children()) SetGraphicsEnabled(*child, enabled);
}

}  // namespace

void UIHiddenWhileTableCovered::Update() {
    // Only a change walks the object's graphics.
    const bool covered = tableCover && tableCover->IsCovered();
    // hidden_ starts false, so graphics keep their scene state until the table is first covered.
    if (covered != hidden_) Show(!covered);
}

void UIHiddenWhileTableCovered::Show(bool shown) {
    hidden_ = !shown;
    SetGraphicsEnabled(Owner(), shown);
}

void UIHiddenWhileTableCovered::Register(engine::TypeRegistry& registry) {
    registry.Component<UIHiddenWhileTableCovered>("UIHiddenWhileTableCovered")
        .Field("tableCover", &UIHiddenWhileTableCovered::tableCover);
}
