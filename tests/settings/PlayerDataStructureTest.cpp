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

TEST(PlayerDataStructure, SettersFillTheFieldsInArgumentOrder) {
    PlayerDataStructure data;
    data.SetAdsData(true, false, true);
    data.SetSoundPreferenceData(false, true);
    EXPECT_TRUE(data.EUConsentGiven);
    EXPECT_FALSE(data.displayingAds);
    EXPECT_TRUE(data.showingSpecificAds);
    EXPECT_FALSE(data.musicEnabled);
    EXPECT_TRUE(data.soundFXsEnabled);

    data.SetAdsData(false, true, false);
    data.SetSoundPreferenceData(true, false);
    EXPECT_FALSE(data.EUConsentGiven);
    EXPECT_TRUE(data.displayingAds);
    EXPECT_FALSE(data.showingSpecificAds);
    EXPECT_TRUE(data.musicEnabled);
    EXPECT_FALSE(data.soundFXsEnabled);
}
