/*
 * Gives the drag-input tests a complete small table and the means to play on it. The JSON scene
 * holds the camera, tiles, marker, line and input components, and its listeners pass the
 * inputRequest event to HandlePlayerTurn and turn the turnEnd event into the value 1 in turnEnded.
 * DragTable loads that scene, fills the hand and installs scripted input. A test usually sets the
 * centre tile and the end values, starts the human's turn and then sends pointer events, each of
 * which runs one frame.
 */
#pragma once

#include <memory>
#include <string>

#include "flow/HumanTurnPlayStrategySO.h"
#include "input/PlayerPlayInputHandle.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

// A small table for the drag input: a camera at the origin (half height 5,
// so 96 pixels a unit on the 540x960 screen), the human's hand zone on the
// layer "UI" at y = -4 with three tiles 5-3, 5-1 and 6-6 at x = -1, 0, 1,
// a tile 4-2 on the table at the origin, outside the zone, the drag marker and dotted line,
// the playable-area maker and the input handle wired as the game wires them.
inline const char* kDragSceneJson = R"({"format": 1,
  "assets": [
    {"id": "hand", "type": "DominoesRuntimeSetSO"},
    {"id": "inputRequest", "type": "GameEventSO"},
    {"id": "turnEnd", "type": "GameEventSO"},
    {"id": "turnEnded", "type": "IntVariableSO"},
    {"id": "human", "type": "HumanTurnPlayStrategySO", "humanInputHandlingRequestEvent": "@inputRequest"},
    {"id": "areaSize", "type": "Vector3VariableSO", "value": [1.2, 1.2, 1]}
  ],
  "templates": [
    {"id": "dot", "object": {"name": "Dot", "components": [{"type": "SpriteRenderer"}]}},
    {"id": "area", "object": {"name": "PlayableArea", "layer": "Table", "scale": [1, 1, 1], "components": [
      {"type": "SpriteRenderer", "color": [1, 1, 1, 0.5]},
      {"type": "BoxCollider2D", "isTrigger": true, "size": [0.6, 1.1]},
      {"type": "PlayableAreaSignaler", "maxSize": "@areaSize", "minSize": [0.9, 0.9, 1],
       "startColor": [1, 1, 1, 0.5], "expandedColor": [1, 1, 1, 1],
       "highlightedStartColor": [1, 1, 0, 0.5], "highlightedExpandedColor": [1, 1, 0, 1],
       "lerpTime": 0.5}
    ]}}
  ],
  "scenes": [{"name": "Drag", "objects": [
    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "id": "camera", "orthographicSize": 5}]},
    {"name": "HandZone", "layer": "UI", "position": [0, -4, 0], "components": [
      {"type": "BoxCollider2D", "size": [6, 1.5]}]},
    {"id": "t53", "name": "Tile53", "layer": "Tiles", "position": [-1, -4, 0], "components": [
      {"type": "DominoTileValues", "firstValue": 5, "secondValue": 3},
      {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 1]}]},
    {"id": "t51", "name": "Tile51", "layer": "Tiles", "position": [0, -4, 0], "components": [
      {"type": "DominoTileValues", "firstValue": 5, "secondValue": 1},
      {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 1]}]},
    {"id": "t66", "name": "Tile66", "layer": "Tiles", "position": [1, -4, 0], "components": [
      {"type": "DominoTileValues", "firstValue": 6, "secondValue": 6},
      {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 1]}]},
    {"id": "t42", "name": "Tile42", "layer": "Tiles", "position": [0, 0, 0], "components": [
      {"type": "DominoTileValues", "firstValue": 4, "secondValue": 2},
      {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 1]}]},
    {"id": "marker", "name": "Marker", "tag": "InputMarker", "active": false, "components": [
      {"type": "SpriteRenderer"}, {"type": "CircleCollider2D", "radius": 0.1}]},
    {"id": "dots", "name": "Dots"},
    {"name": "Line", "active": false, "components": [
      {"type": "DottedLineRenderer", "id": "line", "distanceBetweenDots": 0.5, "timePerUpdate": 0.1,
       "spriteDotTemplate": "@dot", "spriteDotsContainerParent": "#dots"}]},
    {"id": "areas", "name": "Areas"},
    {"name": "Input", "components": [
      {"type": "InputAnimationHandler", "id": "animation", "targetPositionObject": "#marker",
       "distanceDottedLineRenderer": "#line"},
      {"type": "PlayableSpotsAnimationHandler", "id": "spots", "placementCalculator": "@calculator",
       "dominoTableScale": 0.5, "areaSignalerTemplate": "@area", "targetParentSignalerHolder": "#areas"},
      {"type": "PlayerPlayInputHandle", "id": "input", "mainCamera": "#camera",
       "dominoTileInputAnimationHandler": "#animation", "tableSides": ["@side0", "@side1"],
       "humanPlayerTurn": "@human", "selectedTileColor": [0.5, 0.8, 1, 1],
       "onPlayableDominoBegunBeingDraggedToSide": ["#spots.StartSignalForDominoOnSide"],
       "onPlayableDominoStopedBeingDragged": ["#spots.DisableSignalers"]},
      {"type": "GameEventListener", "gameEvent": "@inputRequest", "callback": ["#input.HandlePlayerTurn"]},
      {"type": "GameEventListener", "gameEvent": "@turnEnd", "callback": [{"call": "@turnEnded.SetValue", "arg": 1}]}
    ]}
  ]}]
})";

// The drag scene loaded and started, with scripted pointer input.
class DragTable {
public:
    // The calculator's table centre point is (0, centerY).
    explicit DragTable(float centerY = 0.0f) {
        // The drag scene refers to "@calculator", "@side0" and "@side1" without defining them, so
        // the two other JSON parts have to be loaded with it.
        world = MakeTestWorld({kTableSidesJson, CalculatorJson(3.5f, 3.0f, centerY), kDragSceneJson});
        input = std::make_shared<engine::HeadlessInput>();
        // Installed before the scene is loaded, so the input components find the scripted source
        // from their first frame on.
        engine::Input::Install(*world, input);
        world->LoadScene("Drag");
        // Objects of the scene can be found only after LoadScene; the assets below belong to the
        // world and do not depend on the scene.
        handle = Find("Input")->GetComponent<PlayerPlayInputHandle>();
        human = world->Asset<HumanTurnPlayStrategySO>("human");
        hand = world->Asset<DominoesRuntimeSetSO>("hand");
        side0 = world->Asset<TableSideEnumSO>("side0");
        side1 = world->Asset<TableSideEnumSO>("side1");
        camera = Find("Camera")->GetComponent<engine::Camera>();
        // The hand asset starts empty and the scene does not fill it. The tiles go in from left to
        // right, at x = -1, 0 and 1; Tile42 lies on the table and is left out.
        for (const char* name : {"Tile53", "Tile51", "Tile66"}) hand->Add(Tile(name));
        // The first frame is run here, so a test begins with components that have started and its
        // first pointer event falls in a later frame.
        world->Step(kFrame);
    }

    engine::SceneObject* Find(const std::string& name) const { return world->FindObject(name); }
    // The found object is used at once, so the name must be that of a tile in the scene. The same
    // holds for Renderer.
    DominoTileValues* Tile(const std::string& name) const { return Find(name)->GetComponent<DominoTileValues>(); }
    engine::SpriteRenderer* Renderer(const std::string& name) const {
        return Find(name)->GetComponent<engine::SpriteRenderer>();
    }

    // The human's turn begins as the turn flow begins it.
    void StartHumanTurn() { human->handleTurnPlay(hand, nullptr, world->Asset<GameEventSO>("turnEnd")); }
    // The tile 4-2 at the origin becomes the centre tile of the line.
    void SetCenter() {
        // Both sides refer to the same tile, because the line grows in two directions from one
        // centre.
        side0->centerDominoReference = engine::MakeComponentRef(Tile("Tile42"));
        side1->centerDominoReference = side0->centerDominoReference;
    }
    // Changes only the values the two ends show. No tile is laid and the centre reference stays as
    // it was, so a test that needs a centre tile calls SetCenter as well.
    void SetEnds(int side0Value, int side1Value) {
        side0->tableSideValue.SetValue(side0Value);
        side1->tableSideValue.SetValue(side1Value);
    }

    engine::Vec2 Screen(engine::Vec2 worldPoint) const {
        // The point is taken at z = 0, the plane of the tiles. At 96 pixels a unit, (1, 0) comes
        // out 96 pixels to the right of (0, 0).
        return camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy();
    }
    // One pointer event at a world point in the next frame, which is run.
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 worldPoint, int finger = 0) {
        engine::PointerEvent e;
        e.kind = kind;
        e.position = Screen(worldPoint);
        e.fingerId = finger;
        // FrameCount() is the number of the frame already run, so the event is booked for the one
        // after it, which the step below runs. When this returns, the event has been handled.
        input->Schedule(world->GetTime().FrameCount() + 1, e);
        world->Step(kFrame);
    }
    // These three send mouse-style events with finger 0. For touches, call Pointer with a touch
    // kind and a finger number.
    void Press(engine::Vec2 p) { Pointer(engine::PointerEvent::Kind::Press, p); }
    void Move(engine::Vec2 p) { Pointer(engine::PointerEvent::Kind::Move, p); }
    void Release(engine::Vec2 p) { Pointer(engine::PointerEvent::Kind::Release, p); }
    // Lets time pass with no new event, for pulses, fades and redraw timers. Pointer events run a
    // frame each as well, so they count towards any waiting time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }

    // Owns the scene objects and assets that the raw pointers below refer to, so those must not be
    // kept after the DragTable is gone.
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input;
    PlayerPlayInputHandle* handle = nullptr;
    HumanTurnPlayStrategySO* human = nullptr;
    DominoesRuntimeSetSO* hand = nullptr;
    TableSideEnumSO* side0 = nullptr;
    TableSideEnumSO* side1 = nullptr;
    engine::Camera* camera = nullptr;
};
