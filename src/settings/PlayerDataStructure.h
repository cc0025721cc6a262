#pragma once

// The player's five stored settings. The declaration order is the order of the
// members in the settings file; a new record holds the values of a first start.
struct PlayerDataStructure {
    bool EUConsentGiven = false;
    bool displayingAds = false;
    bool showingSpecificAds = false;
    bool musicEnabled = true;
    bool soundFXsEnabled = true;

    void SetAdsData(bool euConsent, bool displaying, bool showingSpecific) {
        EUConsentGiven = euConsent;
        displayingAds = displaying;
        showingSpecificAds = showingSpecific;
    }

    void SetSoundPreferenceData(bool music, bool soundFXs) {
        musicEnabled = music;
        soundFXsEnabled = soundFXs;
    }

    bool operator==(const PlayerDataStructure&) const = default;
};
