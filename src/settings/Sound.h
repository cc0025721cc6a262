#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio

// Background music and tile sounds, and how the player's music and
// sound-effect settings mute them and pick the icons of the settings screen.

// Plays the music, a lead and a percussion track picked at random when the
// scene starts and faded in over one second, and a random tile sound on request.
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
