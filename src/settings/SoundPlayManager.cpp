/*
 * Picks random clips and plays them on the assigned sources. Music starts as a pair, with both
 * tracks sharing one volume ramp driven by a per-frame routine, while tile sounds use their own
 * source and no fade.
 */
#include "settings/SoundPlayManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRandom.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

// The list must not be empty, since there would be no valid index to pick; callers check this
// first. The clip count is passed as the upper bound, which must therefore be exclusive.
audio::AudioClip* PickFrom(engine::World& world, const std::vector<audio::AudioClip*>& clips) {
    return clips[static_cast<size_t>(audio::SoundRandom::Of(world).Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

// Everything is checked before anything starts, so a missing list or source means no music at all
// rather than one lone track. FadeInSound relies on this and uses both sources unchecked.
void SoundPlayManager::PlayMusic() {
    if (percussionClips.empty() || leadClips.empty()) return;
    if (percussionMusicSource == nullptr || leadMusicSource == nullptr) return;
    percussionMusicSource->SetClip(PickFrom(GetWorld(), percussionClips));
    leadMusicSource->SetClip(PickFrom(GetWorld(), leadClips));
    StartRoutine(FadeInSound());
    percussionMusicSource->Play();
    leadMusicSource->Play();
}

// The elapsed seconds serve directly as the volume, which makes the fade last one second. Frames
// of 0.4 s give 0.4, 0.8 and 1.2; the lines after the loop then bring the overshoot back to
// exactly 1.
engine::Routine SoundPlayManager::FadeInSound() {
    float t = 0;
    do {
        t += GetWorld().GetTime().DeltaTime();
        leadMusicSource->SetVolume(t);
        percussionMusicSource->SetVolume(t);
        co_await engine::WaitForNextFrame{};
    } while (t < 1);
    leadMusicSource->SetVolume(1);
    percussionMusicSource->SetVolume(1);
}

// All tile sounds share one source, so each request replaces the clip set by the one before.
void SoundPlayManager::PlayTileSound() {
    if (tileSounds.empty() || tileSoundSource == nullptr) return;
    tileSoundSource->SetClip(PickFrom(GetWorld(), tileSounds));
    tileSoundSource->Play();
}

void SoundPlayManager::StopMusic() {
    if (percussionMusicSource == nullptr || leadMusicSource == nullptr) return;
    if (percussionMusicSource->IsPlaying()) percussionMusicSource->Stop();
    if (leadMusicSource->IsPlaying()) leadMusicSource->Stop();
}

// Does nothing while either track plays, so a running track is not started again. The clips and
// volume stay as they were, with no new pick and no fade.
void SoundPlayManager::ResumeMusic() {
    if (percussionMusicSource == nullptr || leadMusicSource == nullptr) return;
    if (percussionMusicSource->IsPlaying() || leadMusicSource->IsPlaying()) return;
    percussionMusicSource->Play();
    leadMusicSource->Play();
}

void SoundPlayManager::Register(engine::TypeRegistry& registry) {
    using Self = SoundPlayManager;
    registry.Component<Self>("SoundPlayManager")
        .Field("tileSoundSource", &Self::tileSoundSource)
        .Field("leadMusicSource", &Self::leadMusicSource)
        .Field("percussionMusicSource", &Self::percussionMusicSource)
        .Field("leadClips", &Self::leadClips)
        .Field("percussionClips", &Self::percussionClips)
        .Field("tileSounds", &Self::tileSounds)
        .Operation("PlayTileSound", &Self::PlayTileSound);
}
