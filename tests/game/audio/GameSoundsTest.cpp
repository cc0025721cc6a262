#include "game/audio/GameSounds.h"

#include <gtest/gtest.h>

#include "game/audio/Synth.h"

namespace {

// Each name the configuration uses and the sound it must give.
struct Named {
    const char* name;
    audio::PcmClip (*make)();
    bool musicLoop;
};

const Named kNamed[] = {
    {"marimbaLead", audio::SynthMarimbaLead, true},
    {"pluckLead", audio::SynthPluckLead, true},
    {"shakerPercussion", audio::SynthShakerPercussion, true},
    {"handDrumPercussion", audio::SynthHandDrumPercussion, true},
    {"tileClick0", [] { return audio::SynthTileClick(0); }, false},
    {"tileClick1", [] { return audio::SynthTileClick(1); }, false},
    {"tileClick2", [] { return audio::SynthTileClick(2); }, false},
};

}  // namespace

TEST(GameSounds, EveryNameRendersItsSoundAndALoopsKnownLengthIsItsRenderedLength) {
    const GameSounds& sounds = GameSounds::Instance();
    ASSERT_EQ(sounds.Names().size(), std::size(kNamed));
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.name);
        const int sound = sounds.Find(n.name);
        ASSERT_GE(sound, 0);
        const audio::PcmClip clip = sounds.Render(sound);
        EXPECT_EQ(clip.samples, n.make().samples);
        EXPECT_EQ(clip.sampleRate, audio::kOutputSampleRate);
        EXPECT_EQ(clip.channels, audio::kOutputChannels);
        const std::optional<double> known = sounds.KnownSeconds(sound);
        ASSERT_EQ(known.has_value(), n.musicLoop);
        if (known) {
            EXPECT_DOUBLE_EQ(*known, clip.Seconds());
        }
    }
}

TEST(GameSounds, AnUnknownSoundIsNotFoundAndRendersNothing) {
    const GameSounds& sounds = GameSounds::Instance();
    EXPECT_EQ(sounds.Find("violin"), -1);
    EXPECT_EQ(sounds.Find(""), -1);
    for (int sound : {-1, 7, 1000}) {
        EXPECT_TRUE(sounds.Render(sound).samples.empty());
        EXPECT_FALSE(sounds.KnownSeconds(sound).has_value());
    }
}
