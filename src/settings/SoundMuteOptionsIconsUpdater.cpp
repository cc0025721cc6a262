/*
 * Sets two pairs of icons from two bool settings, reading the settings only when the update
 * operation is called. Nothing in the class calls it on start, so the icons keep their earlier
 * state until then.
 */
#include "settings/SoundMuteOptionsIconsUpdater.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Lets a screen leave out an icon: an empty reference is skipped and the others are still set.
void SetActive(const engine::ObjectRef& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Both icons of a pair follow the same bool with opposite signs, so one hides as the other
// appears.
void SoundMuteOptionsIconsUpdater::UpdateSoundControlIconsBasedOnConfigValues() {
    SetActive(musicToOffIconObject, playMusicPreferenceState.Value());
    SetActive(musicToOnIconObject, !playMusicPreferenceState.Value());
    SetActive(fxsToOffIconObject, playFXsPreferenceState.Value());
    SetActive(fxsToOnIconObject, !playFXsPreferenceState.Value());
}

void SoundMuteOptionsIconsUpdater::Register(engine::TypeRegistry& registry) {
    using Self = SoundMuteOptionsIconsUpdater;
    registry.Component<Self>("SoundMuteOptionsIconsUpdater")
        .Field("musicToOnIconObject", &Self::musicToOnIconObject)
        .Field("musicToOffIconObject", &Self::musicToOffIconObject)
        .Field("playMusicPreferenceState", &Self::playMusicPreferenceState)
        .Field("fxsToOnIconObject", &Self::fxsToOnIconObject)
        .Field("fxsToOffIconObject", &Self::fxsToOffIconObject)
        .Field("playFXsPreferenceState", &Self::playFXsPreferenceState)
        .Operation("UpdateSoundControlIconsBasedOnConfigValues", &Self::UpdateSoundControlIconsBasedOnConfigValues);
}
