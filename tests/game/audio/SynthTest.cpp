/*
 * Renders the music loops and tile clicks and measures their samples: format, length, loudness,
 * evenness from bar to bar, the join at the loop point and the decay of the clicks. The Synth
 * fixture renders every loop once and the tests read these shared clips by name, while the
 * determinism test renders them afresh to compare. Peak, Rms and Sample do the measuring and rely
 * on interleaved 16-bit samples.
 */
#include "game/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using audio::PcmClip;

// The largest 16-bit sample; the limits below are fractions of it.
constexpr double kFullScale = 32767.0;

struct Generated {
    std::string name;
    PcmClip (*make)();
};

const std::vector<Generated>& Leads() {
    static const std::vector<Generated> all{{"marimba lead", audio::SynthMarimbaLead},
                                            {"pluck lead", audio::SynthPluckLead}};
    return all;
}

const std::vector<Generated>& Percussion() {
    static const std::vector<Generated> all{{"shaker percussion", audio::SynthShakerPercussion},
                                            {"hand drum percussion", audio::SynthHandDrumPercussion}};
    return all;
}

// Rendering takes a moment, so every loop is made once for the whole suite.
class Synth : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The clips are static and outlive the suite. If the tests are repeated in one process,
        // this set-up runs again, and without the check the four loops would become eight.
        if (!loops_.empty()) return;
        for (const auto* list : {&Leads(), &Percussion()})
            for (const Generated& g : *list) loops_.push_back({g.name, g.make()});
    }
    struct Loop {
        std::string name;
        PcmClip clip;
    };
    static const std::vector<Loop>& Loops() { return loops_; }
    // The name must match one in Leads or Percussion exactly; a mistyped one throws and so fails
    // the test that asked.
    static const PcmClip& Get(const std::string& name) {
        for (const Loop& l : loops_)
            if (l.name == name) return l.clip;
        throw std::runtime_error("no loop " + name);
    }

private:
    static inline std::vector<Loop> loops_;
};

int Peak(const PcmClip& clip) {
    int peak = 0;
    // Widened to int, where the magnitude of -32768 fits.
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Root mean square over all channels of the frames from firstFrame up to but not including
// endFrame, as a fraction of full scale. The range must not be empty, or the division is zero by
// zero.
double Rms(const PcmClip& clip, size_t firstFrame, size_t endFrame) {
    double sum = 0;
    const auto channels = static_cast<size_t>(clip.channels);
    for (size_t i = firstFrame * channels; i < endFrame * channels; ++i)
        sum += double(clip.samples[i]) * clip.samples[i];
    return std::sqrt(sum / static_cast<double>((endFrame - firstFrame) * channels)) / kFullScale;
}

// Channels are interleaved: with two of them, frame 3 of channel 1 is sample 7.
int16_t Sample(const PcmClip& clip, size_t frame, int channel) {
    return clip.samples[frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(channel)];
}

TEST_F(Synth, EveryLoopHasTheSameFormatAndLengthSoAnyLeadFitsAnyPercussion) {
    ASSERT_EQ(Loops().size(), 4u);
    for (const auto& [name, clip] : Loops()) {
        EXPECT_EQ(clip.sampleRate, audio::kSynthSampleRate) << name;
        EXPECT_EQ(clip.channels, audio::kSynthChannels) << name;
        EXPECT_EQ(clip.samples.size() % static_cast<size_t>(clip.channels), 0u) << name;
        EXPECT_EQ(clip.FrameCount(), audio::MusicLoopFrameCount()) << name;
    }
    // Long enough to be music rather than a jingle.
    EXPECT_GT(Loops()[0].clip.Seconds(), 10.0);
}

TEST_F(Synth, LoopsAreAudibleWithoutClipping) {
    for (const auto& [name, clip] : Loops()) {
        EXPECT_LT(Peak(clip), 0.9 * kFullScale) << name;
        EXPECT_GT(Peak(clip), 0.1 * kFullScale) << name;
    }
}

// The two tracks play at once, so every pair must have headroom together.
TEST_F(Synth, AnyLeadPlusAnyPercussionStaysBelowFullScale) {
    for (const Generated& lead : Leads()) {
        for (const Generated& percussion : Percussion()) {
            const PcmClip& a = Get(lead.name);
            const PcmClip& b = Get(percussion.name);
            // Summed as int, since two samples of 20000 make 40000, more than 16 bits hold.
            // Indexing both clips by the length of the first relies on all loops being equally
            // long.
            int peak = 0;
            for (size_t i = 0; i < a.samples.size(); ++i)
                peak = std::max(peak, std::abs(int(a.samples[i]) + int(b.samples[i])));
            EXPECT_LT(peak, 0.9 * kFullScale) << lead.name << " + " << percussion.name;
        }
    }
}

// Every bar sounds: a slip in the note grid would leave bars silent or pile
// the notes into a few.
TEST_F(Synth, EveryBarOfEveryLoopIsPlayed) {
    for (const auto& [name, clip] : Loops()) {
        // Whole frames only; a remainder after the last bar is left out of the bar checks.
        const size_t bar = clip.FrameCount() / audio::kMusicLoopBars;
        const double whole = Rms(clip, 0, clip.FrameCount());
        for (int i = 0; i < audio::kMusicLoopBars; ++i) {
            const double level = Rms(clip, bar * i, bar * (i + 1));
            EXPECT_GT(level, whole / 3) << name << " bar " << i;
            EXPECT_LT(level, whole * 3) << name << " bar " << i;
        }
    }
}

// Played on repeat, the step from the last sample to the first must look like
// the steps around it; a note cut off at the end would show as a jump.
TEST_F(Synth, LoopsWrapWithoutAJump) {
    for (const auto& [name, clip] : Loops()) {
        const size_t n = clip.FrameCount();
        for (int channel = 0; channel < clip.channels; ++channel) {
            // The largest step among the 64 just before the end and the 64 just after the start,
            // the two places that meet when the loop repeats.
            int local = 0;
            for (size_t k = 0; k < 64; ++k) {
                local = std::max(local, std::abs(Sample(clip, n - 2 - k, channel) - Sample(clip, n - 1 - k, channel)));
                local = std::max(local, std::abs(Sample(clip, k + 1, channel) - Sample(clip, k, channel)));
            }
            const int wrap = std::abs(Sample(clip, 0, channel) - Sample(clip, n - 1, channel));
            // With a local step of 100 the wrap may be up to 202. The added 2 lets rounding
            // through where the music is silent and the local step is 0.
            EXPECT_LE(wrap, 2 * local + 2) << name << " channel " << channel;
        }
    }
}

TEST_F(Synth, RenderingIsDeterministic) {
    for (const auto* list : {&Leads(), &Percussion()})
        for (const Generated& g : *list) EXPECT_EQ(g.make().samples, Get(g.name).samples) << g.name;
    EXPECT_NE(Get("marimba lead").samples, Get("pluck lead").samples);
    EXPECT_NE(Get("shaker percussion").samples, Get("hand drum percussion").samples);
}

TEST(SynthTileClick, ClicksAreShortLoudAtOnceAndDecayToSilence) {
    const auto clicks = audio::SynthTileClicks();
    ASSERT_GE(clicks.size(), 3u);
    for (size_t v = 0; v < clicks.size(); ++v) {
        const PcmClip& click = clicks[v];
        SCOPED_TRACE("variant " + std::to_string(v));
        EXPECT_EQ(click.sampleRate, audio::kSynthSampleRate);
        EXPECT_EQ(click.channels, audio::kSynthChannels);
        EXPECT_GT(click.Seconds(), 0.04);
        EXPECT_LT(click.Seconds(), 0.12);
        EXPECT_LT(Peak(click), 0.9 * kFullScale);
        EXPECT_GT(Peak(click), 0.3 * kFullScale);

        const size_t frames = click.FrameCount();
        // Strictly greater, so the first of equal peaks is kept. It must fall within the first 10
        // milliseconds.
        size_t loudestFrame = 0;
        for (size_t f = 0; f < frames; ++f)
            if (std::abs(Sample(click, f, 0)) > std::abs(Sample(click, loudestFrame, 0))) loudestFrame = f;
        EXPECT_LT(static_cast<double>(loudestFrame) / click.sampleRate, 0.01);

        // The last fifth must have less than a twentieth of the level of the first, and the final
        // sample must be near zero, so that the click does not end in a second one.
        const double head = Rms(click, 0, frames / 5);
        const double tail = Rms(click, frames * 4 / 5, frames);
        EXPECT_LT(tail, head * 0.05);
        EXPECT_LT(std::abs(Sample(click, frames - 1, 0)), 0.005 * kFullScale);
        // Compares with earlier variants only, which covers each pair once.
        for (size_t w = 0; w < v; ++w) EXPECT_NE(click.samples, clicks[w].samples) << "same as variant " << w;
    }
}

// Negative numbers count back from the end. The plain C++ remainder of -1 is -1, so this case
// needs its own handling.
TEST(SynthTileClick, VariantNumbersWrapRoundTheCount) {
    EXPECT_EQ(audio::SynthTileClick(audio::kTileClickVariants).samples, audio::SynthTileClick(0).samples);
    EXPECT_EQ(audio::SynthTileClick(-1).samples, audio::SynthTileClick(audio::kTileClickVariants - 1).samples);
}

}  // namespace
