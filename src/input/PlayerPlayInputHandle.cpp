/*
 * Turns one press, drag and release of the pointer into at most one play by the human.
 * HandlePlayerTurn opens the turn, and from then on Update passes each frame's pointer state to at
 * most one of the pointer steps. The steps share the selected tile, its renderer and its saved
 * colour, which selectDominoTileForPlay fills. Each way of ending a drag runs
 * DismissTileInputAnimations before ResetTileInputConfigurationValues, because the reset drops the
 * renderer and colour that the dismissal needs.
 */
#include "input/PlayerPlayInputHandle.h"

#include "flow/HumanTurnPlayStrategySO.h"
#include "input/InputAnimationHandler.h"
#include "input/PlayableAreaSignaler.h"
#include "model/DominoTileValues.h"
#include "model/DominoValues.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

// Only the first missing reference is named, in the order tested, so a second one is reported only
// after the first has been set. Nothing is switched off here; the pointer steps test the
// references again before using them.
void PlayerPlayInputHandle::Awake() {
    const char* missing = !mainCamera                        ? "mainCamera"
                          : !humanPlayerTurn                 ? "humanPlayerTurn"
                          : !dominoTileInputAnimationHandler ? "dominoTileInputAnimationHandler"
                          : tableSides.empty()               ? "tableSides"
                                                             : nullptr;
    if (missing)
        GetWorld().GetLog().Error("PlayerPlayInputHandle on \"" + Owner().Name() + "\" lacks " + missing +
                                  "; the human cannot play by dragging.");
}

void PlayerPlayInputHandle::HandlePlayerTurn() { handlingInput = true; }

void PlayerPlayInputHandle::Update() {
    if (!handlingInput) return;
    // The human's turn was completed some other way (a scripted move): stop
    // reading the pointer, so the computer turns that follow ignore it.
    if (humanPlayerTurn && !humanPlayerTurn->TurnPending()) {
        // Cancelling gives a tile still being dragged its colour back. Without it the early return
        // above would leave that tile tinted from the next frame on.
        CanceledInput();
        handlingInput = false;
        return;
    }
    const engine::Input& input = engine::Input::Of(GetWorld());
    // Press is tested first, so a frame that reports the button as both down and held starts a
    // drag instead of continuing one. If a press and its release share a frame, only the press is
    // handled, and a later frame with the button free cancels the drag in the last branch.
    if (input.PrimaryButtonDown()) {
        SelectedPoint(input.PointerPosition());
    } else if (input.PrimaryButtonHeld()) {
        ContinuedPoint(input.PointerPosition());
    } else if (input.PrimaryButtonUp()) {
        EndedPoint(input.PointerPosition());
    } else if (input.TouchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Canceled) {
        CanceledInput();
    } else if (dominoTileSelectedForPlay.Raw()) {
        // The button is free but the drag never heard its end (the finger
        // that drove it was cancelled while another touch came first):
        // end it as a cancel so the tile is not left tinted and selected.
        CanceledInput();
    }
}

// Dereferences mainCamera, so callers test it first. Only x and y are kept, as the physics queries
// are two-dimensional.
engine::Vec2 PlayerPlayInputHandle::WorldPoint(engine::Vec2 screenPosition) const {
    return mainCamera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}).xy();
}

void PlayerPlayInputHandle::SelectedPoint(engine::Vec2 screenPosition) {
    if (!mainCamera) return;
    // A drag whose end went unseen is closed before a new one starts, so the
    // tile it tinted gets its colour back.
    if (dominoTileSelectedForPlay.Raw()) CanceledInput();
    const engine::Vec2 p = WorldPoint(screenPosition);
    const engine::Physics2D& physics = engine::Physics2D::Of(GetWorld());
    // The same point is probed twice with complementary masks. The second probe leaves the press
    // layer out, since otherwise the covering collider could be the one returned and the tile
    // would not be found.
    const engine::LayerMask pressLayer = engine::LayerMask::GetMask({kPressLayer});
    if (!physics.OverlapPoint(p, pressLayer)) return;
    const engine::Collider2D* hit = physics.OverlapPoint(p, ~pressLayer);
    if (!hit) return;
    DominoTileValues* tile = hit->Owner().GetComponent<DominoTileValues>();
    if (!tile || !tileIsPlayable(tile)) return;

    selectDominoTileForPlay(tile);
    if (dominoTileInputAnimationHandler)
        dominoTileInputAnimationHandler->SetInputAnimationTargetPosition(tile->Owner().Position().xy(), p);
    // With sides showing 6 and 4, a 6-4 tile invokes this twice and a 6-2 tile once. The tile is
    // already selected and tinted when listeners run.
    for (TableSideEnumSO* side : tableSides)
        if (tileIsPlayable(tile, side)) onPlayableDominoBegunBeingDraggedToSide.Invoke(TurnPlayDecision(tile, side));
}

// Moves only the target of the visuals. Whether the tile fits what lies under the pointer is left
// to the release.
void PlayerPlayInputHandle::ContinuedPoint(engine::Vec2 screenPosition) {
    if (!dominoTileSelectedForPlay || !mainCamera) return;
    if (dominoTileInputAnimationHandler)
        dominoTileInputAnimationHandler->SetInputAnimationTargetPosition(WorldPoint(screenPosition));
}

void PlayerPlayInputHandle::EndedPoint(engine::Vec2 screenPosition) {
    // Raw() asks whether a drag was begun, while Get() below asks whether the tile can still be
    // had. A drag is therefore tidied up even when Get() yields null and no play can be made.
    if (!dominoTileSelectedForPlay.Raw()) return;
    DismissTileInputAnimations();
    if (DominoTileValues* tile = dominoTileSelectedForPlay.Get(); tile && mainCamera) {
        const engine::Collider2D* hit =
            engine::Physics2D::Of(GetWorld())
                .OverlapPoint(WorldPoint(screenPosition), engine::LayerMask::GetMask({kPlayableAreaLayer}));
        if (hit)
            if (const auto* area = hit->Owner().GetComponent<PlayableAreaSignaler>())
                PerformPlay(tile, area->tableSideIndicator);
    }
    // The selection is dropped after PerformPlay has used the tile and before the callbacks, so
    // listeners find no drag in progress. A release that missed or was refused leaves
    // handlingInput true, which skips the last event.
    ResetTileInputConfigurationValues();
    onPlayableDominoStopedBeingDragged.Invoke();
    if (!handlingInput) onHandlingInputForPerformedPlayEnded.Invoke();
}

// Does nothing when no tile is selected, so repeated calls raise no extra event. It leaves
// handlingInput alone; a caller that wants the turn closed clears it itself.
void PlayerPlayInputHandle::CanceledInput() {
    if (!dominoTileSelectedForPlay.Raw()) return;
    DismissTileInputAnimations();
    ResetTileInputConfigurationValues();
    onPlayableDominoStopedBeingDragged.Invoke();
}

void PlayerPlayInputHandle::PerformPlay(DominoTileValues* dominoTile, TableSideEnumSO* tableSide) {
    // A tile that could be picked up because it fits one side may still be dropped on another, so
    // the fit is tested again for the chosen side.
    if (!dominoTile || !tileIsPlayable(dominoTile, tableSide) || !humanPlayerTurn) return;
    // Cleared before the call, so that if processing the play leads to HandlePlayerTurn before it
    // returns, the flag set there is not overwritten.
    handlingInput = false;
    // The strategy receives numbers, not the tile object. DominoValues puts the larger first, so a
    // tile stored as 4 and 6 is passed as 6-4.
    humanPlayerTurn->processTurnPlay(DominoValues(dominoTile->firstValue.Value(), dominoTile->secondValue.Value()),
                                     tableSide);
    // A move the strategy refused (no pending turn, or a tile that is not in
    // the human's hand) leaves the turn open: keep taking input rather than
    // leave the turn waiting for a drag nobody reads.
    if (humanPlayerTurn->TurnPending()) handlingInput = true;
}

// One fitting side is enough. With no sides the answer is false, so no tile can be picked up.
bool PlayerPlayInputHandle::tileIsPlayable(const DominoTileValues* dominoTile) const {
    bool playable = false;
    for (const TableSideEnumSO* side : tableSides) playable = tileIsPlayable(dominoTile, side) || playable;
    return playable;
}

// A null tile or side counts as not playable, which lets callers pass entries of tableSides
// unchecked.
bool PlayerPlayInputHandle::tileIsPlayable(const DominoTileValues* dominoTile, const TableSideEnumSO* tableSide) {
    return dominoTile && tableSide && dominoTile->hasValue(tableSide->tableSideValue.Value());
}

void PlayerPlayInputHandle::selectDominoTileForPlay(DominoTileValues* dominoTile) {
    dominoTileSelectedForPlay = engine::MakeComponentRef(dominoTile);
    engine::SpriteRenderer* renderer = dominoTile->Owner().GetComponentInChildren<engine::SpriteRenderer>();
    // A tile without a renderer is still selected, only not tinted. The empty reference keeps a
    // later dismissal from recolouring an earlier tile.
    dominoTileSelectedForPlaySpriteRenderer =
        renderer ? engine::MakeComponentRef(renderer) : engine::ComponentRef<engine::SpriteRenderer>{};
    if (!renderer) return;
    // Saved before the tint overwrites it. Selecting the same tile twice with no dismissal between
    // would save the tint as its original colour, which is why SelectedPoint cancels an open drag
    // first.
    selectedTileStoredPreviousColor = renderer->color;
    renderer->color = selectedTileColor;
}

void PlayerPlayInputHandle::DismissTileInputAnimations() {
    if (dominoTileInputAnimationHandler) dominoTileInputAnimationHandler->DismissInputAnimations();
    if (engine::SpriteRenderer* renderer = dominoTileSelectedForPlaySpriteRenderer.Get())
        renderer->color = selectedTileStoredPreviousColor;
}

void PlayerPlayInputHandle::ResetTileInputConfigurationValues() {
    dominoTileSelectedForPlay = {};
    dominoTileSelectedForPlaySpriteRenderer = {};
    selectedTileStoredPreviousColor = {1, 1, 1, 1};
}

// Registers the configuration, the events and HandlePlayerTurn; the state of a running drag is
// left out.
void PlayerPlayInputHandle::Register(engine::TypeRegistry& registry) {
    using Self = PlayerPlayInputHandle;
    registry.Component<Self>("PlayerPlayInputHandle")
        .Field("mainCamera", &Self::mainCamera)
        .Field("dominoTileInputAnimationHandler", &Self::dominoTileInputAnimationHandler)
        .Field("tableSides", &Self::tableSides)
        .Field("humanPlayerTurn", &Self::humanPlayerTurn)
        .Field("selectedTileColor", &Self::selectedTileColor)
        .Event("onPlayableDominoBegunBeingDraggedToSide", &Self::onPlayableDominoBegunBeingDraggedToSide)
        .Event("onPlayableDominoStopedBeingDragged", &Self::onPlayableDominoStopedBeingDragged)
        .Event("onHandlingInputForPerformedPlayEnded", &Self::onHandlingInputForPerformedPlayEnded)
        .Operation("HandlePlayerTurn", &Self::HandlePlayerTurn);
}
