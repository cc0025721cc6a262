#pragma once

#include "platform/device/LocalTimeZone.h"
#include "platform/engine/ConfigLoader.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decides from the local time zone alone whether the device is in Europe: its
// whole-hour base offset must lie in a window and one of its names must be
// listed. Names are written as the C library reports them for the local zone
// and compared whole, exactly and case-sensitively.
struct EuropeanZoneRules {
    int minimumTimeHourUTCToCheckFor = 0;                              // inclusive, whole hours east of UTC
    int maximumTimeHourUTCToCheckFor = 0;                              // inclusive
    std::vector<std::string> EuropeanTimeZoneNameIdentifiers;          // standard-time names
    std::vector<std::string> EuropeanDaylightTimezoneNameIdentifiers;  // daylight-saving-time names

    // The zone's whole-hour base offset lies in the window.
    bool OffsetIsInWindow(const LocalTimeZone& zone) const;
    // The zone's daylight name is in the daylight list when
    // `checkForDaylightNames`, else its standard name is in the standard list.
    bool NameIsListed(const LocalTimeZone& zone, bool checkForDaylightNames) const;
    // Offset in the window, then the standard name listed or, for a zone with
    // daylight saving, the daylight name listed.
    bool IsEuropean(const LocalTimeZone& zone) const;

    struct ParseResult;
    // Reads {"format": 1, "minimumTimeHourUTCToCheckFor": -1,
    // "maximumTimeHourUTCToCheckFor": 3, "EuropeanTimeZoneNameIdentifiers":
    // [...], "EuropeanDaylightTimezoneNameIdentifiers": [...]}; every key is
    // required. `file` names the text in error messages.
    static ParseResult Parse(const std::string& file, std::string_view text);
    static ParseResult ReadFile(const std::filesystem::path& path);

private:
    static ParseResult FromJson(const std::string& file, const nlohmann::json& document);
};

struct EuropeanZoneRules::ParseResult {
    std::optional<EuropeanZoneRules> rules;  // set when the text had no errors
    std::vector<engine::ConfigError> errors;
};
