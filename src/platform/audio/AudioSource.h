#pragma once

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

namespace audio {

class AudioClip;

// Plays one clip at a time through the world's audio backend, with a volume
// from 0 to 1 and a mute switch. Muting silences the source without stopping
// it, so unmuting is heard at the current position. `loop` is read when
// playing starts.
class AudioSource : public engine::Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool mute = false;
    bool loop = false;

    AudioClip* GetClip() const { return clip; }
    // The clip for the next Play; what plays now goes on.
    void SetClip(AudioClip* c) { clip = c; }
    float GetVolume() const { return volume; }
    // Clamped to 0..1.
    void SetVolume(float v);
    bool GetMute() const { return mute; }
    void SetMute(bool m);

    // Starts the clip from its beginning (again, if it was playing); nothing
    // without a clip.
    void Play();
    void Stop();
    bool IsPlaying();

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnDestroy() override;

private:
    int Voice();
    void ApplyGain();
    int voice_ = -1;
};

}  // namespace audio
