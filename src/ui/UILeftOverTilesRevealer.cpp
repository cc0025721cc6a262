/*
 * Hands the tiles of a set, in their order, to consecutive image slots and then raises an event.
 * The start slot depends on the tile count, and each tile's values select its sprite.
 */
#include "ui/UILeftOverTilesRevealer.h"

#include <string>

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/UIImage.h"
#include "table/DominoesSpritesContainerSO.h"

void UILeftOverTilesRevealer::RevealHand() {
    // Integer division drops the half: 4 tiles give 3 / 2 = 1 and fill slots 1 to 4, with one slot
    // free before them and two after.
    int slot = (7 - handsetToReveal->ItemsCount()) / 2;
    const auto& slots = targetImageHoldingTransform->Children();
    for (DominoTileValues* tile : handsetToReveal->items) {
        // A hand longer than the row, or a row short of slots, would index
        // past the children: such a tile is reported and not shown.
        engine::UIImage* image = nullptr;
        if (slot >= 0 && slot < static_cast<int>(slots.size()))
            image = slots[static_cast<size_t>(slot)]->GetComponent<engine::UIImage>();
        // Also reached when the slot exists but its object has no image.
        if (!image) {
            GetWorld().GetLog().Error("UILeftOverTilesRevealer: no picture slot " + std::to_string(slot) + " under " +
                                      targetImageHoldingTransform->Name());
        } else {
            image->sprite = dominoesSpritesContainer->GetSpriteFor(tile->tileValues());
            // With the flag off the alpha stays as it was, so a transparent slot stays unseen
            // until something else raises it.
            if (setHandTilesImagesAlphaToFullAfterSetting.Value()) image->SetAlpha(1);
        }
        // Advances past a reported tile too, so the tiles after it keep their places.
        ++slot;
    }
    // Raised even for an empty hand or after reported tiles.
    onHandTilesImagesAllSet.Invoke();
}

void UILeftOverTilesRevealer::Register(engine::TypeRegistry& registry) {
    using Self = UILeftOverTilesRevealer;
    registry.Component<Self>("UILeftOverTilesRevealer")
        .Field("targetImageHoldingTransform", &Self::targetImageHoldingTransform)
        .Required()
        .Field("handsetToReveal", &Self::handsetToReveal)
        .Required()
        .Field("dominoesSpritesContainer", &Self::dominoesSpritesContainer)
        .Required()
        .Field("setHandTilesImagesAlphaToFullAfterSetting", &Self::setHandTilesImagesAlphaToFullAfterSetting)
        .Event("onHandTilesImagesAllSet", &Self::onHandTilesImagesAllSet)
        .Operation("RevealHand", &Self::RevealHand);
}
