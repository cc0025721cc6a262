#include "platform/ui/KeyboardButtonFocus.h"

#include <algorithm>
#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"

namespace engine {

namespace {

// The shown screens with a keyboard focus, in the order they opened: only
// the last (the one on top) takes the keys.
struct OpenFocusScreens {
    std::vector<const KeyboardButtonFocus*> open;
};

OpenFocusScreens& Screens(World& world) {
    if (auto* screens = world.Service<OpenFocusScreens>()) return *screens;
    world.SetService(std::make_shared<OpenFocusScreens>());
    return *world.Service<OpenFocusScreens>();
}

}  // namespace

void KeyboardButtonFocus::SetFocus(int index) {
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i)
        if (SceneObject* o = buttons[static_cast<size_t>(i)].Get()) {
            const float s = i == index ? focusScale : 1.0f;
            o->SetLocalScale({s, s, 1});
        }
    focus_ = index;
}

void KeyboardButtonFocus::OnEnable() {
    SetFocus(buttons.empty() ? -1 : 0);
    Screens(GetWorld()).open.push_back(this);
}

void KeyboardButtonFocus::OnDisable() {
    SetFocus(-1);
    std::erase(Screens(GetWorld()).open, this);
}

void KeyboardButtonFocus::Update() {
    const int count = static_cast<int>(buttons.size());
    const auto& open = Screens(GetWorld()).open;
    if (count == 0 || open.empty() || open.back() != this) return;
    for (const std::string& key : Input::Of(GetWorld()).KeysDown()) {
        if (key == "Tab" || key == "Down" || key == "Right") SetFocus((focus_ + 1) % count);
        if (key == "Up" || key == "Left") SetFocus((focus_ + count - 1) % count);
        if ((key == "Return" || key == "Space") && focus_ >= 0) {
            SceneObject* o = buttons[static_cast<size_t>(focus_)].Get();
            UIButton* button = o ? o->GetComponent<UIButton>() : nullptr;
            // A press may hide this screen and show another: one key, one press.
            if (button && button->interactable && o->ActiveInHierarchy()) button->onClick.Invoke();
            return;
        }
    }
}

void KeyboardButtonFocus::Register(TypeRegistry& registry) {
    registry.Component<KeyboardButtonFocus>("KeyboardButtonFocus")
        .Field("buttons", &KeyboardButtonFocus::buttons)
        .Field("focusScale", &KeyboardButtonFocus::focusScale);
}

}  // namespace engine
