/*
 * Checks the values a new settings record starts with, before a stored file or a choice changes
 * them.
 */
#include <gtest/gtest.h>

#include "settings/PlayerDataStructure.h"

TEST(PlayerDataStructure, NewRecordHasMusicAndSoundOnAndNoAdvertisingChoices) {
    const PlayerDataStructure data;
    EXPECT_FALSE(data.EUConsentGiven);
    EXPECT_FALSE(data.displayingAds);
    EXPECT_FALSE(data.showingSpecificAds);
    EXPECT_TRUE(data.musicEnabled);
    EXPECT_TRUE(data.soundFXsEnabled);
}
