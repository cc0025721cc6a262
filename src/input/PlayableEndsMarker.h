#pragma once

#include <vector>

#include "model/TurnPlayDecision.h"
#include "model/ValueReferences.h"
#include "platform/engine/Blueprint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine
class DominoTileValues;
class DominoesRuntimeSetSO;
class TableDominoesPlacementCalculatorSO;
class TableSideEnumSO;

// Marks, for the whole of the human's turn, the open ends that some tile of
// the hand can be played on: a mark where the first such tile would lie (the
// placement calculator's preview, as the drag's playable areas use). Or,
// with MarkPlay, the one end a given move goes on (the hint's). The marks
// only show; they take no input.
class PlayableEndsMarker : public engine::Component {
public:
    TableDominoesPlacementCalculatorSO* placementCalculator = nullptr;
    FloatReference dominoTableScale;
    engine::Prefab<engine::SpriteRenderer> markTemplate;
    engine::ObjectRef marksHolder;
    std::vector<TableSideEnumSO*> tableSides;
    DominoesRuntimeSetSO* playerHand = nullptr;

    void MarkPlayableEnds();
    // Only the spot where the move's tile would lie on the move's end.
    void MarkPlay(TurnPlayDecision play);
    void ClearMarks();

    static void Register(engine::TypeRegistry& registry);

private:
    void Mark(const DominoTileValues& tile, TableSideEnumSO& side);

    std::vector<engine::ObjectRef> marks;
};
