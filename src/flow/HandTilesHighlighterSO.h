#pragma once

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;

// Marks the hand during the human turn; never changes the hand set.
class HandTilesHighlighterSO : public engine::DataAsset {
public:
    virtual void highlightHandTiles(DominoesRuntimeSetSO* dominoesHand) = 0;
    virtual void disableHandTilesHighlight(DominoesRuntimeSetSO* dominoesHand) = 0;

    static void Register(engine::TypeRegistry& registry);
};
