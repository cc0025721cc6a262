/*
 * Looks up a tile's face in a triangular table, first by the larger number and then by the
 * smaller. OnEnable sends every pair of the set through the same lookup, so its report and later
 * callers agree on what counts as missing.
 */
#include "table/DominoesSpritesContainerSO.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"

#include <string>

namespace {

// Larger numbers 0 to 6, each with smaller numbers from 0 up to itself, make 1 + 2 + … + 7 = 28
// pairs.
constexpr int kHighestNumber = 6;

}  // namespace

engine::Sprite* DominoesSpritesContainerSO::GetSpriteFor(DominoValues domino) const {
    const int larger = domino.firstValue, smaller = domino.secondValue;
    // Relies on the larger number coming first: a smaller number of at least 0 then means the
    // larger is not negative either.
    if (smaller < 0 || larger >= static_cast<int>(dominoesSetSprites.size())) return nullptr;
    const auto& sprites = dominoesSetSprites[static_cast<size_t>(larger)].dominoesNumberSprites;
    if (smaller >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(smaller)];
}

// Gathers the missing pairs into one message, so an incomplete table logs a single error. A null
// entry counts as missing just like a list that is too short.
void DominoesSpritesContainerSO::OnEnable() {
    std::string missing;
    for (int larger = 0; larger <= kHighestNumber; ++larger)
        for (int smaller = 0; smaller <= larger; ++smaller)
            if (!GetSpriteFor(DominoValues(larger, smaller)))
                missing += (missing.empty() ? "" : ", ") + DominoValues(larger, smaller).ToString();
    if (!missing.empty())
        GetWorld().GetLog().Error("Tile sprites container \"" + Id() + "\" has no picture for " + missing + ".");
}

void DominoesSpritesContainerSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<DominoesSpritesContainerSO>("DominoesSpritesContainerSO")
        .Field("dominoesSetSprites", &DominoesSpritesContainerSO::dominoesSetSprites);
}
