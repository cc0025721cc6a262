#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Blueprint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine
class DominoesRuntimeSetSO;
class TableDominoesPlacementCalculatorSO;
class TableSideEnumSO;

// Marks, for the whole of the human's turn, the open ends that some tile of
// the hand can be played on: a mark where the first such tile would lie (the
// placement calculator's preview, as the drag's playable areas use). The
// marks only show; they take no input.
class PlayableEndsMarker : public engine::Component {
public:
    TableDominoesPlacementCalculatorSO* placementCalculator = nullptr;
    FloatReference dominoTableScale;
    engine::Prefab<engine::SpriteRenderer> markTemplate;
    engine::ObjectRef marksHolder;
    std::vector<TableSideEnumSO*> tableSides;
    DominoesRuntimeSetSO* playerHand = nullptr;

    void MarkPlayableEnds();
    void ClearMarks();

    static void Register(engine::TypeRegistry& registry);

private:
    std::vector<engine::ObjectRef> marks;
};
