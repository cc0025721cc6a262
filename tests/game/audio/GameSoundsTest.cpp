/*
 * Checks the table that turns sound names into sounds: each name must be found, render the same
 * samples as the synth function behind it, and state its length without rendering. Unknown names
 * and numbers must give -1, an empty clip or no length.
 */
#include "game/audio/GameSounds.h"

#include <gtest/gtest.h>

#include "game/audio/Synth.h"

namespace {

// Each name the configuration uses and the sound it must give.
struct Named {
    const char* name;
    // A plain function pointer; the lambdas below capture nothing, so they convert to it and can
    // fix the click's variant.
    audio::PcmClip (*make)();
};

const Named kNamed[] = {
    {"marimbaLead", audio::SynthMarimbaLead},
    {"pluckLead", audio::SynthPluckLead},
    {"shakerPercussion", audio::SynthShakerPercussion},
    {"handDrumPercussion", audio::SynthHandDrumPercussion},
    {"tileClick0", [] { return audio::SynthTileClick(0); }},
    {"tileClick1", [] { return audio::SynthTileClick(1); }},
    {"tileClick2", [] { return audio::SynthTileClick(2); }},
};

}  // namespace

TEST(GameSounds, EveryNameRendersItsSoundAndItsKnownLengthIsItsRenderedLength) {
    const GameSounds& sounds = GameSounds::Instance();
    // Equal counts make sure that no sound is missing from kNamed.
    ASSERT_EQ(sounds.Names().size(), std::size(kNamed));
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.name);
        const int sound = sounds.Find(n.name);
        ASSERT_GE(sound, 0);
        const audio::PcmClip clip = sounds.Render(sound);
        EXPECT_EQ(clip.samples, n.make().samples);
        EXPECT_EQ(clip.sampleRate, audio::kOutputSampleRate);
        EXPECT_EQ(clip.channels, audio::kOutputChannels);
        // The silent output times a sound by the length it knows: to the bit.
        const std::optional<double> known = sounds.KnownSeconds(sound);
        ASSERT_TRUE(known.has_value());
        EXPECT_EQ(*known, clip.Seconds());
    }
}

TEST(GameSounds, AnUnknownSoundIsNotFoundAndRendersNothing) {
    const GameSounds& sounds = GameSounds::Instance();
    EXPECT_EQ(sounds.Find("violin"), -1);
    EXPECT_EQ(sounds.Find(""), -1);
    // 7 is the number of entries in kNamed; with an eighth sound it could become a known number.
    for (int sound : {-1, 7, 1000}) {
        EXPECT_TRUE(sounds.Render(sound).samples.empty());
        EXPECT_FALSE(sounds.KnownSeconds(sound).has_value());
    }
}
