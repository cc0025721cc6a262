/*
 * Plays clips through an AudioSource in a stepped world and checks when playback ends and which
 * gain reaches the backend. No sound is produced: the silent backend works from the world's clock,
 * so playback advances as frames are stepped. Mute and volume are separate settings of the source
 * that combine into one gain. A clip with an unknown synth name is rejected when the configuration
 * is read.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kScene = R"({"format": 1, "assets": [
  {"id": "click", "type": "AudioClip", "synth": "tileClick1"},
  {"id": "loop", "type": "AudioClip", "synth": "shakerPercussion"}],
 "scenes": [{"name": "S", "objects": [{"name": "O", "components": [
   {"type": "AudioSource", "clip": "@click", "volume": 0.5}]}]}]})";

}  // namespace

TEST(AudioSource, AClipThatDoesNotLoopStopsAfterItsLengthAndALoopGoesOn) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    auto* source = world->FindObject("O")->GetComponent<audio::AudioSource>();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The clip has to be shorter than the 20 frames stepped below, or the check that it has
    // stopped would fail for the wrong reason.
    const double seconds = world->Asset<audio::AudioClip>("click")->Seconds();
    ASSERT_GT(seconds, 0.03);
    ASSERT_LT(seconds, 0.3);
    for (int i = 0; i < 20; ++i) world->Step(kFrame);
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(world->Asset<audio::AudioClip>("loop"));
    source->loop = true;
    source->Play();
    for (int i = 0; i < 60 * 25; ++i) world->Step(kFrame);  // longer than the loop
    EXPECT_TRUE(source->IsPlaying());
    // The length is known without rendering, so a long loop costs no synthesis when nobody hears
    // it.
    EXPECT_FALSE(world->Asset<audio::AudioClip>("loop")->Rendered()) << "silent playback needs no samples";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, MuteSilencesWithoutStoppingAndVolumeStaysInRange) {
    auto world = MakeTestWorld({kScene});
    auto backend = std::make_shared<audio::SilentAudioBackend>(world->GetTime());
    // Installed before the scene is loaded, so that the scene's source plays through this backend
    // and the test can read its gain.
    world->SetService<audio::AudioBackend>(backend);
    world->LoadScene("S");
    auto* source = world->FindObject("O")->GetComponent<audio::AudioSource>();
    source->loop = true;
    source->Play();
    world->Step(kFrame);
    EXPECT_FLOAT_EQ(backend->Gain(0), 0.5f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(backend->Gain(0), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    // The volume is clamped to 1 and remembered while muted; the gain stays 0 until the mute is
    // lifted, then goes straight to 1.
    source->SetVolume(3);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(backend->Gain(0), 0.0f) << "still muted";
    source->SetMute(false);
    EXPECT_FLOAT_EQ(backend->Gain(0), 1.0f);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(backend->Gain(0), 0.0f);
    // Changing mute and volume adjusted the running playback and did not start it anew.
    EXPECT_EQ(backend->PlayCount(), 1);
}

TEST(AudioClip, UnknownSoundNamesAreConfigurationErrors) {
    // The message locates the fault by its path in the JSON and lists the accepted names.
    const auto errors =
        ConfigErrorsOf({R"({"format": 1, "assets": [{"id": "x", "type": "AudioClip", "synth": "violin"}]})"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/assets/0/synth: expected one of \"marimbaLead\""), std::string::npos) << errors[0];
}
