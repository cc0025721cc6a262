#pragma once

#include <vector>

#include "model/DominoValues.h"
#include "platform/engine/DataAsset.h"
#include "table/DominoesSpriteCollection.h"

// The 28 face pictures: the face of (a, b), a ≥ b, is
// dominoesSetSprites[a].dominoesNumberSprites[b], showing a on its top half
// and b on its bottom half.
class DominoesSpritesContainerSO : public engine::DataAsset {
public:
    std::vector<DominoesSpriteCollection> dominoesSetSprites;

    // Null when the table has no picture for the pair (reported at start).
    engine::Sprite* GetSpriteFor(DominoValues domino) const;

    // Reports every face of the double-six set the table lacks.
    void OnEnable() override;

    static void Register(engine::TypeRegistry& registry);
};
