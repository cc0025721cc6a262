/*
 * Takes a snapshot of what accepts a pointer at this moment and returns it as JSON. Tiles depend
 * on the human's turn and the input handle; play areas and buttons come from a walk over the
 * world's objects. Every position passes through Point, which converts it to the canvas's
 * coordinates.
 */
#include "web/PointerTargets.h"

#include <nlohmann/json.hpp>

#include "flow/HumanTurnPlayStrategySO.h"
#include "input/PlayableAreaSignaler.h"
#include "input/PlayerPlayInputHandle.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"

namespace web {

namespace {

// Screen y grows upwards and canvas y downwards: at height 720, a y of 700 becomes 20.
nlohmann::json Point(engine::Vec2 screen, float height) { return {{"x", screen.x}, {"y", height - screen.y}}; }

}  // namespace

std::string PointerTargetsJson(engine::World& world) {
    const float height = static_cast<float>(engine::Screen::Of(world).Height());
    nlohmann::json out{{"width", engine::Screen::Of(world).Width()}, {"height", height}};
    const engine::Camera* camera = engine::Camera::Main(world);
    auto* human = world.Asset<HumanTurnPlayStrategySO>("humanPlayer");
    auto* hand = world.Asset<DominoesRuntimeSetSO>("hand0");
    engine::SceneObject* inputObject = world.FindObject("HumanInput");
    auto* handle = inputObject ? inputObject->GetComponent<PlayerPlayInputHandle>() : nullptr;
    // Both are needed: a turn that is pending and a handle that is taking input. A missing asset,
    // object or component gives false.
    const bool humanToPlay = human && handle && human->TurnPending() && handle->handlingInput;
    out["humanToPlay"] = humanToPlay;
    nlohmann::json tiles = nlohmann::json::array(), areas = nlohmann::json::array(), buttons = nlohmann::json::array();
    if (humanToPlay && hand && camera) {
        for (DominoTileValues* tile : hand->items)
            if (handle->tileIsPlayable(tile)) {
                nlohmann::json t = Point(camera->WorldToScreenPoint(tile->Owner().Position()).xy(), height);
                t["tile"] = tile->tileValues().ToString();
                tiles.push_back(t);
            }
    }
    // Areas and buttons are listed whoever's turn it is. Without a camera the areas are left out,
    // but buttons already have screen rectangles and still appear.
    for (engine::SceneObject* o : world.AllObjects()) {
        if (o->Destroyed()) continue;
        if (auto* area = o->GetComponent<PlayableAreaSignaler>(); area && !area->exiting && camera)
            areas.push_back(Point(camera->WorldToScreenPoint(o->Position()).xy(), height));
        if (auto* button = o->GetComponent<engine::UIButton>(); button && button->targetGraphic) {
            const engine::UIRect r = button->targetGraphic->ScreenRect();
            const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
            // Asks with the unflipped screen point, before Point converts it. A button that
            // wouldn't take a press at its centre is left out.
            if (!button->TakesPressAt(centre)) continue;
            nlohmann::json b = Point(centre, height);
            b["name"] = o->Name();
            buttons.push_back(b);
        }
    }
    // Set even when empty, so a reader finds all three arrays each time.
    out["tiles"] = tiles;
    out["areas"] = areas;
    out["buttons"] = buttons;
    return out.dump();
}

}  // namespace web
