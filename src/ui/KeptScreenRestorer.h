#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace engine {
class KeyboardButtonFocus;
class SceneObject;
class Sprite;
class TypeRegistry;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine
class LocalizedText;

// On the root of a screen that lives on across rounds and stays up (the
// round-end and match-end screens): when the next round is built, puts the
// screen back as a fresh build makes it. Every routine of the screen's
// components stops; every object's active flag, place and scale and every
// image's and text's colour, picture and text return to the values they were
// built with; presses and the keyboard focus are dropped; and on the round's
// first frame a localized text is read again unless it shows what it read
// from the table now loaded (the device's language is read when the round is
// built). Round state a component holds of its own
// it drops itself (its OnSceneRebuilt).
class KeptScreenRestorer : public engine::Component {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    // Put first on the root, it runs before any other hook of the screen:
    // what it notes is what the configuration set.
    void Awake() override;
    void OnSceneRebuilt() override;

private:
    void Note(engine::SceneObject& object);
    engine::Routine ShowTextsOnFirstFrame();

    struct ObjectState {
        engine::SceneObject* object;
        bool active;
        engine::Vec3 position;
        float rotation;
        engine::Vec3 scale;
    };
    struct ImageState {
        engine::UIImage* image;
        engine::Rgba color;
        engine::Sprite* sprite;
    };
    struct TextState {
        engine::UIText* text;
        engine::Rgba color;
        std::string value;
        // The object's localized text, which writes the text itself.
        LocalizedText* localized = nullptr;
    };
    std::vector<ObjectState> objects_;
    std::vector<ImageState> images_;
    std::vector<TextState> texts_;
    std::vector<engine::Component*> components_;  // those that may run routines
    std::vector<engine::UIButton*> buttons_;
    std::vector<engine::KeyboardButtonFocus*> focuses_;
    std::vector<LocalizedText*> localizedTexts_;  // those without a text of their object
};
