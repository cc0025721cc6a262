/*
 * Classifies the device's time zone and announces the verdict as an event.
 * ProcessTimeZoneIdentification obtains a zone, runs the decision, traces it and then raises the
 * event. The decision is a chain of const checks, offset first and names after, so IsEuropean can
 * apply it to any zone without side effects.
 */
#include "ads/EuropeanTimeZoneIdentifier.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "model/GameTrace.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

// An empty list matches nothing.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool EuropeanTimeZoneIdentifier::CheckIfDeviceIsInEuropeanTimeZone(const LocalTimeZone& zone) const {
    const int h = zone.BaseUtcOffsetHours();
    // Both ends count: with a window of -1 to 3, an offset of 3 passes and 4 fails. If the minimum
    // exceeds the maximum, no offset passes.
    return minimumTimeHourUTCToCheckFor.Value() <= h && h <= maximumTimeHourUTCToCheckFor.Value();
}

bool EuropeanTimeZoneIdentifier::CheckIfDeviceUTCNameIsInEuropeanZoneList(const LocalTimeZone& zone,
                                                                          bool checkForDaylightNames) const {
    if (checkForDaylightNames) return Contains(EuropeanDaylightTimezoneNameIdentifiers, zone.daylightName);
    return Contains(EuropeanTimeZoneNameIdentifiers, zone.standardName);
}

bool EuropeanTimeZoneIdentifier::ProcessDeviceTimeZoneLocalization(const LocalTimeZone& zone) const {
    // The offset acts as a veto: a listed name does not help a zone that lies outside the window.
    if (!CheckIfDeviceIsInEuropeanTimeZone(zone)) return false;
    if (CheckIfDeviceUTCNameIsInEuropeanZoneList(zone, false)) return true;
    // Without daylight saving this asks the standard list again, with the same answer.
    return CheckIfDeviceUTCNameIsInEuropeanZoneList(zone, zone.observesDaylightSaving);
}

bool EuropeanTimeZoneIdentifier::IsEuropean(const LocalTimeZone& zone) const {
    return ProcessDeviceTimeZoneLocalization(zone);
}

void EuropeanTimeZoneIdentifier::ProcessTimeZoneIdentification() {
    const SystemTimeZone* fixed = GetWorld().Service<SystemTimeZone>();
    // A SystemTimeZone service in the world takes precedence; the device's own zone is read only
    // without one.
    const LocalTimeZone zone = fixed != nullptr ? fixed->zone : LocalTimeZone::Read();
    const bool european = ProcessDeviceTimeZoneLocalization(zone);
    if (GameTrace* trace = GetWorld().Service<GameTrace>()) {
        // Written before the event is raised, so this entry precedes anything the handlers trace.
        // The ordered JSON type keeps the keys in the order given here.
        trace->Write(nlohmann::ordered_json{
            {"event", "timezone"},
            {"offset_hours", zone.BaseUtcOffsetHours()},
            {"standard", zone.standardName},
            {"daylight", zone.daylightName},
            {"observes_daylight", zone.observesDaylightSaving},
            {"european",
             european}}.dump());
    }
    if (european)
        onDeviceFoundToBeInEuropeanZone.Invoke();
    else
        onDeviceIsOutsideOfEuropeanTerritory.Invoke();
}

void EuropeanTimeZoneIdentifier::Register(engine::TypeRegistry& registry) {
    using Self = EuropeanTimeZoneIdentifier;
    registry.Component<Self>("EuropeanTimeZoneIdentifier")
        .Field("minimumTimeHourUTCToCheckFor", &Self::minimumTimeHourUTCToCheckFor)
        .Field("maximumTimeHourUTCToCheckFor", &Self::maximumTimeHourUTCToCheckFor)
        .Field("EuropeanTimeZoneNameIdentifiers", &Self::EuropeanTimeZoneNameIdentifiers)
        .Field("EuropeanDaylightTimezoneNameIdentifiers", &Self::EuropeanDaylightTimezoneNameIdentifiers)
        .Event("onDeviceFoundToBeInEuropeanZone", &Self::onDeviceFoundToBeInEuropeanZone)
        .Event("onDeviceIsOutsideOfEuropeanTerritory", &Self::onDeviceIsOutsideOfEuropeanTerritory)
        .Operation("ProcessTimeZoneIdentification", &Self::ProcessTimeZoneIdentification);
}
