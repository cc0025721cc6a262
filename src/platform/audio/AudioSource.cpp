/*
 * Drives one backend voice from the component's clip, volume, mute and loop fields. The voice is
 * created at the first Play and given back in OnDestroy. Until then voice_ is -1 and Stop,
 * IsPlaying and gain changes never reach the backend, so a source that never plays takes no voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace audio {

int AudioSource::Voice() {
    if (voice_ < 0) {
        voice_ = AudioBackend::Of(GetWorld()).CreateVoice();
        // Volume and mute may have been set while there was no voice to receive them, so the new
        // one gets them now.
        ApplyGain();
    }
    return voice_;
}

void AudioSource::ApplyGain() {
    if (voice_ >= 0) AudioBackend::Of(GetWorld()).SetGain(voice_, mute ? 0.0f : volume);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool m) {
    mute = m;
    ApplyGain();
}

void AudioSource::Play() {
    if (clip == nullptr) return;
    const int voice = Voice();
    // One look-up of the backend for the gain and the play: every tile's
    // click comes here.
    AudioBackend& backend = AudioBackend::Of(GetWorld());
    // Sent on each Play because volume and mute are public fields, which can change without
    // SetVolume or SetMute.
    if (voice_ >= 0) backend.SetGain(voice_, mute ? 0.0f : volume);
    backend.Play(voice, *clip, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) AudioBackend::Of(GetWorld()).Stop(voice_);
}

bool AudioSource::IsPlaying() { return voice_ >= 0 && AudioBackend::Of(GetWorld()).IsPlaying(voice_); }

void AudioSource::OnDestroy() {
    if (voice_ >= 0) AudioBackend::Of(GetWorld()).ReleaseVoice(voice_);
    // The backend may hand the released number to another source, so this one must forget it.
    voice_ = -1;
}

void AudioSource::Register(engine::TypeRegistry& registry) {
    registry.Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

}  // namespace audio
