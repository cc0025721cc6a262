#pragma once

#include "ai/StateActionSO.h"

// Play actions that need nothing the other seats have shown: the first tile
// that fits, the only playable tile, and choices by whether a tile is the last
// carrier of one of its numbers in the hand ("unique").

// The first tile of the hand that fits some end, on the first end it fits.
// Decides whenever a tile is playable: the fallback that ends every state.
class PlayFirstThingActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);
};

// The first non-unique tile playable on the suggested end.
class PlayFirstThingOnSuggestedSideActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);
};

// When exactly one entry is playable (a tile fitting both ends counts twice):
// that tile, on the suggested end if it fits there, else on the other end.
class PlaySinglePlayableTileActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);
};

// The first unique tile playable on the suggested end.
class PlayFromTilesWithLastNumberOnSuggestedSideActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);
};

// The first unique tile playable on the discouraged end.
class PlayFromTilesWithLastNumberOnDiscouragedSideActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);
};
