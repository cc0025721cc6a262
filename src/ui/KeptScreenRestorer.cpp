/*
 * Notes the state of an object tree in Awake and writes it back in OnSceneRebuilt. Note walks the
 * tree once, parents before children, and sorts the components into lists by type; the restore
 * goes through these lists and never walks the tree again, so an object added later is not
 * covered. The lists hold plain pointers, so the noted objects must still exist at a restore.
 * Localized texts are left to a routine that runs a frame later.
 */
#include "ui/KeptScreenRestorer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "settings/LocalizedText.h"

// Clearing first lets a repeated Awake start afresh instead of noting each object twice.
void KeptScreenRestorer::Awake() {
    objects_.clear();
    images_.clear();
    texts_.clear();
    components_.clear();
    buttons_.clear();
    focuses_.clear();
    localizedTexts_.clear();
    Note(Owner());
}

void KeptScreenRestorer::Note(engine::SceneObject& object) {
    objects_.push_back(
        {&object, object.ActiveSelf(), object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    // texts_ is shared by the whole tree, so its size before this object's components tells
    // whether the object adds a text. With 3 texts noted so far, its own first text is texts_[3].
    const size_t firstText = texts_.size();
    LocalizedText* localized = nullptr;
    for (const auto& c : object.Components()) {
        engine::Component* component = c.get();
        if (auto* image = dynamic_cast<engine::UIImage*>(component))
            images_.push_back({image, image->color, image->sprite});
        else if (auto* text = dynamic_cast<engine::UIText*>(component))
            texts_.push_back({text, text->color, text->text});
        else if (auto* button = dynamic_cast<engine::UIButton*>(component))
            buttons_.push_back(button);
        else if (auto* focus = dynamic_cast<engine::KeyboardButtonFocus*>(component))
            focuses_.push_back(focus);
        else if (auto* l = dynamic_cast<LocalizedText*>(component)) {
            if (!localized) localized = l;
        } else if (component != this) {
            // The classes above start no routines; the others may.
            components_.push_back(component);
        }
    }
    // A localized text writes the first text of its object.
    if (localized && texts_.size() > firstText)
        texts_[firstText].localized = localized;
    else if (localized)
        localizedTexts_.push_back(localized);
    // Children come after the check above: their texts also go into texts_, and one of them would
    // otherwise be taken for this object's.
    for (engine::SceneObject* child : object.Children()) Note(*child);
}

void KeptScreenRestorer::OnSceneRebuilt() {
    // Routines first: none of the last round's fades may write again.
    StopAllRoutines();
    for (engine::Component* c : components_) c->StopAllRoutines();
    for (engine::UIButton* button : buttons_) button->CancelPress();
    for (engine::KeyboardButtonFocus* focus : focuses_) focus->Restart();
    for (const ObjectState& o : objects_) {
        o.object->SetLocalPosition(o.position);
        o.object->SetLocalRotation(o.rotation);
        o.object->SetLocalScale(o.scale);
        if (o.object->ActiveSelf() != o.active) o.object->SetActive(o.active);
    }
    for (const ImageState& i : images_) {
        i.image->color = i.color;
        i.image->sprite = i.sprite;
    }
    // Becomes true when at least one text must wait for the first frame; otherwise no routine is
    // started.
    bool anyLocalized = !localizedTexts_.empty();
    for (const TextState& t : texts_) {
        t.text->color = t.color;
        // A localized text is left as it reads until the round's first frame.
        if (t.localized && t.localized->localizationManager)
            anyLocalized = true;
        else if (t.text->text != t.value)
            t.text->text = t.value;
    }
    // Has to follow the StopAllRoutines above, which would end this routine as well.
    if (anyLocalized) StartRoutine(ShowTextsOnFirstFrame());
}

engine::Routine KeptScreenRestorer::ShowTextsOnFirstFrame() {
    co_await engine::WaitForNextFrame{};
    // A text is left alone only if it was read from the current table and its element still shows
    // that reading; failing either, it is written again.
    for (const TextState& t : texts_)
        if (t.localized && !(t.localized->ReadFromCurrentTable() && t.text->text == t.localized->ShownText()))
            t.localized->ShowText();
    // These have no noted text to compare with, so they are written each time.
    for (LocalizedText* text : localizedTexts_) text->ShowText();
}

void KeptScreenRestorer::Register(engine::TypeRegistry& registry) {
    registry.Component<KeptScreenRestorer>("KeptScreenRestorer");
}
