#pragma once

#include <string>
#include <vector>

#include "model/ValueReferences.h"
#include "platform/device/LocalTimeZone.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Decides from the local time zone alone whether the device is in Europe, for
// the advertising consent: the zone's whole-hour base offset must lie in a
// window and one of its names must be listed. Names are written as the C
// library reports them for the local zone and compared whole, exactly and
// case-sensitively.
class EuropeanTimeZoneIdentifier : public engine::Component {
public:
    IntReference minimumTimeHourUTCToCheckFor;                         // inclusive, whole hours east of UTC
    IntReference maximumTimeHourUTCToCheckFor;                         // inclusive
    std::vector<std::string> EuropeanTimeZoneNameIdentifiers;          // standard-time names
    std::vector<std::string> EuropeanDaylightTimezoneNameIdentifiers;  // daylight-saving-time names
    engine::CallbackList<> onDeviceFoundToBeInEuropeanZone;
    engine::CallbackList<> onDeviceIsOutsideOfEuropeanTerritory;

    // Reads the local zone now, raises exactly one of the two events and
    // writes {"event":"timezone",...} to the game trace.
    void ProcessTimeZoneIdentification();

    // The decision for a given zone, without events.
    bool IsEuropean(const LocalTimeZone& zone) const;

    static void Register(engine::TypeRegistry& registry);

private:
    bool ProcessDeviceTimeZoneLocalization(const LocalTimeZone& zone) const;
    bool CheckIfDeviceIsInEuropeanTimeZone(const LocalTimeZone& zone) const;
    bool CheckIfDeviceUTCNameIsInEuropeanZoneList(const LocalTimeZone& zone, bool checkForDaylightNames) const;
};
