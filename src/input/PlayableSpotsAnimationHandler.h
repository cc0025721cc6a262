#pragma once

#include <vector>

#include "model/TurnPlayDecision.h"
#include "model/ValueReferences.h"
#include "platform/engine/Blueprint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class TypeRegistry;
}
class DominoTileValues;
class PlayableAreaSignaler;
class TableDominoesPlacementCalculatorSO;
class TableSideEnumSO;

// Creates a playable area at each open end where the dragged tile fits,
// where the tile would lie if played there, and retires them when the drag
// ends. The spot is the placement calculator's preview scaled by the table
// scale, which is the place on screen while the played-tiles holder sits at
// the world origin, unrotated.
class PlayableSpotsAnimationHandler : public engine::Component {
public:
    TableDominoesPlacementCalculatorSO* placementCalculator = nullptr;
    FloatReference dominoTableScale;
    engine::Prefab<PlayableAreaSignaler> areaSignalerTemplate;
    engine::ObjectRef targetParentSignalerHolder;
    // The areas made since the last DisableSignalers.
    std::vector<engine::ComponentRef<PlayableAreaSignaler>> areaSignalers;

    void StartSignalForDominoOnSide(TurnPlayDecision asumedPlayDecision);
    void StartSignalForDominoOnSide(DominoTileValues* domino, TableSideEnumSO* tableSide);
    void DisableSignalers();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
};
