#pragma once

#include "model/Channels.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class TypeRegistry;
}
class DominoTileValues;
class HumanTurnPlayStrategySO;
class PlayerTurnPlayProcessorSO;
class TableCoverSO;

// Playing by keyboard during the person's turn: Left and Right move a focus
// (the tile rises a little, over the focus mark) over the hand from left to
// right, starting on the first tile that can be played; Return or Space
// plays the focused tile on its only end. When it fits both ends (showing
// different numbers) the first press asks which (onEndChoiceShown names the
// end, for the scene to mark): Left or 1 names the first end, Right or 2 the
// second, and Return plays it. Keys do nothing while a screen covers the
// table or a screen's buttons have the keyboard focus.
class KeyboardHandPlay : public engine::Component {
public:
    HumanTurnPlayStrategySO* humanPlayer = nullptr;
    // The human seat's processor: the ends a tile may go on.
    PlayerTurnPlayProcessorSO* humanTurnProcessor = nullptr;
    TableCoverSO* tableCover = nullptr;
    float focusLift = 0.15f;
    // Optional: an object (a glow) that lies under the focused tile.
    engine::ObjectRef focusMark;
    // The focused tile on the end named so far, each time it changes.
    TurnPlayDecisionEvent onEndChoiceShown;
    // The question of the end is over (played, or the focus moved on).
    engine::CallbackList<> onEndChoiceEnded;

    // While asking which end: the end named so far (0 or 1), else -1.
    int ChosenEnd() const { return choosing_ ? chosenEnd_ : -1; }
    DominoTileValues* FocusedTile() const { return focused_.Get(); }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    void Focus(DominoTileValues* tile);
    void AskForEnd(int end);
    void Play(DominoTileValues* tile, int end);

    engine::ComponentRef<DominoTileValues> focused_;
    engine::Vec3 restingPosition_{};
    bool choosing_ = false;
    int chosenEnd_ = 0;
};
