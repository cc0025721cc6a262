/*
 * Checks that clips asked of the sound backend are synthesised outside the frame that asks for
 * them, and that a waiting voice sounds once its clip is ready unless it was stopped or released.
 * The fixture selects SDL's dummy driver, builds a world with three clips and installs the SDL
 * backend in it. The tests queue voices, step frames until rendering ends, then compare the
 * backend's own view with SDL_mixer's. Voice handles are passed straight to Mix_Playing, so they
 * must be mixer channel numbers.
 */
#if DOMINOES_HAS_SDL

// The window's sound output with SDL's dummy audio driver: the mixer runs,
// nothing is heard.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kClips = R"({"format": 1, "assets": [
  {"id": "lead", "type": "AudioClip", "synth": "marimbaLead"},
  {"id": "percussion", "type": "AudioClip", "synth": "shakerPercussion"},
  {"id": "click", "type": "AudioClip", "synth": "tileClick0"}]})";

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = old;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        world = MakeTestWorld({kClips});
        std::string why;
        // Skipping leaves SetUp here with backend still null. The test body is then not run, but
        // TearDown is, so the variable is still restored.
        if (!sdl::InstallSdlAudio(*world, why)) GTEST_SKIP() << "SDL's dummy audio driver is not available: " << why;
        backend = &audio::AudioBackend::Of(*world);
    }
    void TearDown() override {
        // The world goes first, so whatever it shuts down still sees the dummy driver setting. An
        // empty savedDriver_ means the variable was not set before, which differs from being set
        // to an empty string.
        world.reset();
        if (savedDriver_)
            ::setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
    audio::AudioClip& Clip(const char* id) { return *world->Asset<audio::AudioClip>(id); }
    // Frames until both clips are rendered (a few seconds at most).
    void StepUntilRendered(audio::AudioClip& a, audio::AudioClip& b) {
        // The limit is wall-clock time, not frames, because rendering does not advance with the
        // world's clock. The short sleep between steps leaves the renderer time to work.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(a.Rendered() && b.Rendered()) && std::chrono::steady_clock::now() < until) {
            world->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal failure returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(a.Rendered() && b.Rendered());
    }

    std::unique_ptr<engine::World> world;
    audio::AudioBackend* backend = nullptr;
    std::optional<std::string> savedDriver_;
};

TEST_F(SdlAudioTest, LoopsAskedForInOneFrameAreRenderedAwayFromItAndStartTogether) {
    const auto lead = backend->CreateVoice(), percussion = backend->CreateVoice();
    backend->Play(percussion, Clip("percussion"), true);
    backend->Play(lead, Clip("lead"), true);
    world->Step(kFrame);  // the first frame: nothing is synthesised yet
    EXPECT_FALSE(Clip("lead").Rendered());
    EXPECT_FALSE(Clip("percussion").Rendered());
    EXPECT_TRUE(backend->IsPlaying(lead)) << "a voice waiting for its clip counts as playing";
    EXPECT_FALSE(Mix_Playing(lead) || Mix_Playing(percussion));

    StepUntilRendered(Clip("lead"), Clip("percussion"));
    // The wait can end as soon as rendering finishes, after the last step has already run. One
    // more frame lets the backend notice the ready clips and start their voices.
    world->Step(kFrame);
    EXPECT_TRUE(Mix_Playing(lead) && Mix_Playing(percussion));
    EXPECT_FALSE(Clip("click").Rendered()) << "only what was asked for is rendered";
}

TEST_F(SdlAudioTest, AVoiceStoppedOrReleasedWhileWaitingStaysSilent) {
    const auto stopped = backend->CreateVoice(), released = backend->CreateVoice(), kept = backend->CreateVoice();
    backend->Play(stopped, Clip("lead"), true);
    backend->Play(released, Clip("percussion"), true);
    backend->Play(kept, Clip("click"), false);
    backend->Stop(stopped);
    backend->ReleaseVoice(released);
    EXPECT_FALSE(backend->IsPlaying(stopped));
    EXPECT_TRUE(backend->IsPlaying(kept));
    // Waits for the stopped voice's clip too: stopping a voice does not call off the rendering, so
    // the silence checked below is not just a clip that never got ready.
    StepUntilRendered(Clip("lead"), Clip("click"));
    world->Step(kFrame);
    EXPECT_FALSE(Mix_Playing(stopped));
    EXPECT_FALSE(Mix_Playing(released));
    EXPECT_TRUE(Mix_Playing(kept));
}

}  // namespace

#endif
