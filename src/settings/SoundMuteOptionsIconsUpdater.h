#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

// The icons of the settings screen for the player's music and sound-effect
// settings.
// Shows, for music and for sound effects, the icon of what a tap would do:
// with music on, the icon that switches it off.
class SoundMuteOptionsIconsUpdater : public engine::Component {
public:
    engine::ObjectRef musicToOnIconObject;
    engine::ObjectRef musicToOffIconObject;
    BoolReference playMusicPreferenceState;
    engine::ObjectRef fxsToOnIconObject;
    engine::ObjectRef fxsToOffIconObject;
    BoolReference playFXsPreferenceState;

    void UpdateSoundControlIconsBasedOnConfigValues();

    static void Register(engine::TypeRegistry& registry);
};
