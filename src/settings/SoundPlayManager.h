#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio

// Plays the music, a lead and a percussion track picked at random when the
// scene starts and faded in over one second, and a random tile sound on
// request. The player's settings mute them through SoundManagerConfigurer.
class SoundPlayManager : public engine::Component {
public:
    audio::AudioSource* tileSoundSource = nullptr;
    audio::AudioSource* leadMusicSource = nullptr;
    audio::AudioSource* percussionMusicSource = nullptr;
    std::vector<audio::AudioClip*> leadClips;
    std::vector<audio::AudioClip*> percussionClips;
    std::vector<audio::AudioClip*> tileSounds;

    void PlayTileSound();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override { PlayMusic(); }

private:
    friend class SoundPlayManagerTestAccess;
    void PlayMusic();
    void StopMusic();
    void ResumeMusic();
    engine::Routine FadeInSound();
};
