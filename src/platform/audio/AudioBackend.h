#pragma once

#include <memory>
#include <vector>

namespace engine {
class Time;
class World;
}  // namespace engine

namespace audio {

class AudioClip;

// Where audio sources play: one voice per source, each playing one clip at a
// time. A world service; a world without one gets a silent backend on first use.
class AudioBackend {
public:
    using Voice = int;

    virtual ~AudioBackend() = default;
    virtual Voice CreateVoice() = 0;
    // Stops the voice and frees it.
    virtual void ReleaseVoice(Voice voice) = 0;
    // Starts the clip from its beginning; a looping voice repeats it until stopped.
    virtual void Play(Voice voice, AudioClip& clip, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) = 0;
    // Loudness from 0 to 1: the source's volume, or 0 while it is muted. It
    // never stops or rewinds what is playing.
    virtual void SetGain(Voice voice, float gain) = 0;

    // The world's backend, a SilentAudioBackend when none was set.
    static AudioBackend& Of(engine::World& world);
};

// Plays nothing but keeps time like a real output: a clip that does not loop
// stops playing when its length of game time has passed. Used headless.
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(const engine::Time& time) : time_(time) {}

    Voice CreateVoice() override;
    void ReleaseVoice(Voice voice) override;
    void Play(Voice voice, AudioClip& clip, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) override;
    void SetGain(Voice voice, float gain) override;

    // Seconds into the clip that the voice has reached, or -1 when it is not
    // playing; and its gain. For tests.
    double Position(Voice voice);
    float Gain(Voice voice) const;
    int PlayCount() const { return playCount_; }

private:
    struct State {
        bool live = false;
        bool playing = false;
        bool loop = false;
        double start = 0;
        double length = 0;
        float gain = 1;
    };
    State* Find(Voice voice);
    const State* Find(Voice voice) const;

    const engine::Time& time_;
    std::vector<State> voices_;
    int playCount_ = 0;
};

}  // namespace audio
