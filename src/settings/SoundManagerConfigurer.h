#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace audio {
class AudioSource;
}  // namespace audio

// Mutes or unmutes the listed sources by the settings, on its first frame and
// on every UpdateAudioSourcesStatus.
class SoundManagerConfigurer : public engine::Component {
public:
    BoolReference soundManagerShouldPlayFXs;
    BoolReference soundManagerShouldPlayBGMusic;
    std::vector<audio::AudioSource*> FXsAudioSources;
    std::vector<audio::AudioSource*> BGMusicAudioSources;

    void UpdateAudioSourcesStatus();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override { UpdateAudioSourcesStatus(); }
};
