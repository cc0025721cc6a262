#pragma once

#include <vector>

#include "model/TurnPlayDecision.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class TypeRegistry;
}
class DominoTileValues;
class ExpertTurnPlayStrategySO;
class HumanTurnPlayStrategySO;
class PlayerSeatEnumSO;
class TableCoverSO;
class TableSideEnumSO;

// The hint (the Hint button, H): during the person's turn, the move the
// strongest computer player would make with only the person's knowledge (the
// own hand and the public record of the round). Its tile lifts out of the
// hand and onHintShown names the move (the scene makes its end glow) until
// the turn ends; the person still makes the move. The trace gets
// {"event":"hint","seat":0,"tile":"6-4","end":1}. Asking changes nothing in
// the game: the search has its own random numbers.
class TurnHintSO : public engine::DataAsset {
public:
    ExpertTurnPlayStrategySO* adviser = nullptr;
    HumanTurnPlayStrategySO* humanPlayer = nullptr;
    PlayerSeatEnumSO* humanSeat = nullptr;
    // End numbers in the trace are indices into these.
    std::vector<TableSideEnumSO*> tableSides;
    // How far the hinted tile rises, in world units.
    float liftHeight = 0.35f;
    // Optional: no hint while a screen covers the table (the game waits).
    TableCoverSO* tableCover = nullptr;
    engine::CallbackList<TurnPlayDecision> onHintShown;
    // The hinted tile went back (the turn is over, or another was hinted).
    engine::CallbackList<> onHintCleared;

    void ShowHint();
    // Puts a lifted tile back (the turn is over).
    void ClearHint();

    static void Register(engine::TypeRegistry& registry);

private:
    engine::ComponentRef<DominoTileValues> lifted_;
    engine::Vec3 restingPosition_{};
};
