#pragma once

#include <vector>

#include "model/Channels.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine
class DominoTileValues;
class HumanTurnPlayStrategySO;
class InputAnimationHandler;
class TableSideEnumSO;

// The human's drag-to-play. While handling the human's turn it reads the
// pointer every frame: a press on a hand tile that fits an open end (under a
// collider on the layer "UI", the tile's own collider on another layer)
// selects and tints it and starts the drag visuals; moving drags the marker;
// a release over a playable area (layer "Table") whose side the tile fits
// hands the play to the human strategy. Any other release, or a cancelled
// touch, puts everything back and the turn stays open.
class PlayerPlayInputHandle : public engine::Component {
public:
    static constexpr const char* kPressLayer = "UI";
    static constexpr const char* kPlayableAreaLayer = "Table";

    engine::Camera* mainCamera = nullptr;
    InputAnimationHandler* dominoTileInputAnimationHandler = nullptr;
    std::vector<TableSideEnumSO*> tableSides;
    HumanTurnPlayStrategySO* humanPlayerTurn = nullptr;
    engine::Rgba selectedTileColor{1, 1, 1, 1};

    // At the start of a drag, once for each side the tile fits, in side order.
    TurnPlayDecisionEvent onPlayableDominoBegunBeingDraggedToSide;
    // At the end of every drag, by release or cancel.
    engine::CallbackList<> onPlayableDominoStopedBeingDragged;
    // After a release that made a play.
    engine::CallbackList<> onHandlingInputForPerformedPlayEnded;

    bool handlingInput = false;
    engine::ComponentRef<DominoTileValues> dominoTileSelectedForPlay;
    engine::ComponentRef<engine::SpriteRenderer> dominoTileSelectedForPlaySpriteRenderer;
    engine::Rgba selectedTileStoredPreviousColor{1, 1, 1, 1};

    // Starts taking the human's input for this turn.
    void HandlePlayerTurn();

    // The pointer steps, with screen positions in pixels.
    void SelectedPoint(engine::Vec2 screenPosition);
    void ContinuedPoint(engine::Vec2 screenPosition);
    void EndedPoint(engine::Vec2 screenPosition);
    void CanceledInput();

    // Plays the tile on the side if it fits there; else the turn goes on.
    void PerformPlay(DominoTileValues* dominoTile, TableSideEnumSO* tableSide);

    bool tileIsPlayable(const DominoTileValues* dominoTile) const;
    static bool tileIsPlayable(const DominoTileValues* dominoTile, const TableSideEnumSO* tableSide);

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec2 WorldPoint(engine::Vec2 screenPosition) const;
    void selectDominoTileForPlay(DominoTileValues* dominoTile);
    void DismissTileInputAnimations();
    void ResetTileInputConfigurationValues();
};
