/*
 * Turns two bool settings into mute flags on two separate lists of audio sources; changing a
 * setting has no effect here until the update runs again.
 */
#include "settings/SoundManagerConfigurer.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/TypeRegistry.h"

// Empty list entries are skipped. The flag is the inverse of the setting: play = true gives mute =
// false. A source placed in both lists ends up following the music setting, because that loop runs
// last.
void SoundManagerConfigurer::UpdateAudioSourcesStatus() {
    for (audio::AudioSource* source : FXsAudioSources)
        if (source) source->SetMute(!soundManagerShouldPlayFXs.Value());
    for (audio::AudioSource* source : BGMusicAudioSources)
        if (source) source->SetMute(!soundManagerShouldPlayBGMusic.Value());
}

void SoundManagerConfigurer::Register(engine::TypeRegistry& registry) {
    using Self = SoundManagerConfigurer;
    registry.Component<Self>("SoundManagerConfigurer")
        .Field("soundManagerShouldPlayFXs", &Self::soundManagerShouldPlayFXs)
        .Field("soundManagerShouldPlayBGMusic", &Self::soundManagerShouldPlayBGMusic)
        .Field("FXsAudioSources", &Self::FXsAudioSources)
        .Field("BGMusicAudioSources", &Self::BGMusicAudioSources)
        .Operation("UpdateAudioSourcesStatus", &Self::UpdateAudioSourcesStatus);
}
