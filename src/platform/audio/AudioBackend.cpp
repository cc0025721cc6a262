/*
 * Simulates playback by arithmetic on game time, with no sound and no per-frame update. A voice is
 * an index into a vector of states. Play stamps the start time and clip length there, and
 * IsPlaying and Position compare them with the clock when asked. Calls with a number that is out
 * of range or released fall through Find without effect.
 */
#include "platform/audio/AudioBackend.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"

namespace audio {

AudioBackend& AudioBackend::Of(engine::World& world) {
    if (AudioBackend* backend = world.Service<AudioBackend>()) return *backend;
    auto silent = std::make_shared<SilentAudioBackend>(world.GetTime());
    world.SetService<AudioBackend>(silent);
    return *silent;
}

SilentAudioBackend::State* SilentAudioBackend::Find(Voice voice) {
    if (voice < 0 || static_cast<size_t>(voice) >= voices_.size() || !voices_[voice].live) return nullptr;
    return &voices_[voice];
}

const SilentAudioBackend::State* SilentAudioBackend::Find(Voice voice) const {
    if (voice < 0 || static_cast<size_t>(voice) >= voices_.size() || !voices_[voice].live) return nullptr;
    return &voices_[voice];
}

AudioBackend::Voice SilentAudioBackend::CreateVoice() {
    // Released slots are reused, lowest first: with voices 0, 1 and 2 made and 1 released, the
    // next call returns 1, reset to gain 1 and not playing.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].live) {
            voices_[i] = State{true};
            return static_cast<Voice>(i);
        }
    voices_.push_back(State{true});
    return static_cast<Voice>(voices_.size() - 1);
}

void SilentAudioBackend::ReleaseVoice(Voice voice) {
    if (State* s = Find(voice)) *s = State{};
}

void SilentAudioBackend::Play(Voice voice, AudioClip& clip, bool loop) {
    State* s = Find(voice);
    if (!s) return;
    s->playing = true;
    s->loop = loop;
    s->start = time_.SinceStart();
    s->length = clip.Seconds();
    ++playCount_;
}

void SilentAudioBackend::Stop(Voice voice) {
    if (State* s = Find(voice)) s->playing = false;
}

bool SilentAudioBackend::IsPlaying(Voice voice) {
    State* s = Find(voice);
    if (!s || !s->playing) return false;
    // The end is noticed only on being asked: a 2 s clip started at 10 s stops at the first call
    // from 12 s on.
    if (!s->loop && time_.SinceStart() - s->start >= s->length) s->playing = false;
    return s->playing;
}

void SilentAudioBackend::SetGain(Voice voice, float gain) {
    if (State* s = Find(voice)) s->gain = gain;
}

double SilentAudioBackend::Position(Voice voice) {
    // IsPlaying first retires a clip that has run out, and its true result guarantees that Find
    // below is not null.
    if (!IsPlaying(voice)) return -1;
    const State& s = *Find(voice);
    const double elapsed = time_.SinceStart() - s.start;
    // A 2 s loop asked 5 s after its start is at 1 s. Length 0 skips fmod, which would give NaN.
    return s.loop && s.length > 0 ? std::fmod(elapsed, s.length) : elapsed;
}

float SilentAudioBackend::Gain(Voice voice) const {
    const State* s = Find(voice);
    return s ? s->gain : 0.0f;
}

}  // namespace audio
