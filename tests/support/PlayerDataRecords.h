#pragma once

#include "settings/PlayerDataStructure.h"

// A stored-settings record with every flag given, for tests of the settings
// file and of the screens that read it.
inline PlayerDataStructure Record(bool consent, bool ads, bool specific, bool music, bool fx) {
    PlayerDataStructure r;
    r.SetAdsData(consent, ads, specific);
    r.SetSoundPreferenceData(music, fx);
    return r;
}
