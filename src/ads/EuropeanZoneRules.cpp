/*
 * Reads the European zone rules from JSON and applies them to a time zone. Parse and ReadFile
 * differ only in where the text comes from; both pass the parsed document to FromJson. There a
 * RulesReader checks the values and appends to the result's error list, carrying on after a bad
 * key so that one pass can report several mistakes. The rules are handed out only if that list
 * stays empty, so a caller never gets a partly read set.
 */
#include "ads/EuropeanZoneRules.h"

#include "settings/StrictJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace {

using Json = nlohmann::json;

// Shared by the lookups, the unknown-key check and the messages, so a key is spelt the same in all
// of them.
constexpr const char* kMinimumKey = "minimumTimeHourUTCToCheckFor";
constexpr const char* kMaximumKey = "maximumTimeHourUTCToCheckFor";
constexpr const char* kStandardKey = "EuropeanTimeZoneNameIdentifiers";
constexpr const char* kDaylightKey = "EuropeanDaylightTimezoneNameIdentifiers";

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Hour and Names return whether the value was usable and record an error when it was not. The
// reader holds only references, so the file name and the error list must outlive it.
class RulesReader {
public:
    RulesReader(const std::string& file, std::vector<engine::ConfigError>& errors)
        : file_(file), errors_(errors) {}

    // The path is a JSON pointer into the document; an empty one means the whole document.
    void Error(const std::string& path, const std::string& message) {
        errors_.push_back({file_, path, message});
    }

    bool Hour(const Json& document, const char* key, int& out) {
        const std::string path = std::string("/") + key;
        if (!document.contains(key)) {
            Error(path, "expected a whole number of hours east of UTC, found nothing");
            return false;
        }
        const Json& v = document.at(key);
        bool fits = false;
        // The unsigned case has to come first, because is_number_integer is also true for unsigned
        // values. Read as signed, 18446744073709551615 would become -1 and pass. A fraction such
        // as 3.5, or even 3.0, is stored as floating point, matches neither branch and is
        // rejected.
        if (v.is_number_unsigned())
            fits = v.get<unsigned long long>() <= INT_MAX;
        else if (v.is_number_integer())
            fits = v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
        if (!fits) {
            Error(path, "expected a whole number of hours east of UTC, found " + StrictJson::Describe(v));
            return false;
        }
        out = v.get<int>();
        return true;
    }

    // An empty array is accepted. Valid names are appended even when others in the list are
    // faulty; FromJson then discards the rules because of the recorded error.
    bool Names(const Json& document, const char* key, std::vector<std::string>& out) {
        const std::string path = std::string("/") + key;
        if (!document.contains(key)) {
            Error(path, "expected an array of time-zone names, found nothing");
            return false;
        }
        const Json& list = document.at(key);
        if (!list.is_array()) {
            Error(path, "expected an array of time-zone names, found " + StrictJson::Describe(list));
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& name = list[i];
            // An empty name would match a zone whose daylight name the C library leaves empty.
            if (!name.is_string() || name.get<std::string>().empty()) {
                // The index counts from 0, so the third standard name is reported as
                // /EuropeanTimeZoneNameIdentifiers/2.
                Error(path + "/" + std::to_string(i),
                      "expected a non-empty time-zone name, found " + StrictJson::Describe(name));
                ok = false;
            } else {
                out.push_back(name.get<std::string>());
            }
        }
        return ok;
    }

private:
    const std::string& file_;
    std::vector<engine::ConfigError>& errors_;
};

}  // namespace

bool EuropeanZoneRules::OffsetIsInWindow(const LocalTimeZone& zone) const {
    const int h = zone.BaseUtcOffsetHours();
    return minimumTimeHourUTCToCheckFor <= h && h <= maximumTimeHourUTCToCheckFor;
}

bool EuropeanZoneRules::NameIsListed(const LocalTimeZone& zone, bool checkForDaylightNames) const {
    if (checkForDaylightNames) return Contains(EuropeanDaylightTimezoneNameIdentifiers, zone.daylightName);
    return Contains(EuropeanTimeZoneNameIdentifiers, zone.standardName);
}

bool EuropeanZoneRules::IsEuropean(const LocalTimeZone& zone) const {
    // A zone outside the window is rejected whatever its names are.
    if (!OffsetIsInWindow(zone)) return false;
    if (NameIsListed(zone, false)) return true;
    // Without daylight saving this asks the standard list again, with the same answer.
    if (NameIsListed(zone, zone.observesDaylightSaving)) return true;
    return false;
}

EuropeanZoneRules::ParseResult EuropeanZoneRules::Parse(const std::string& file, std::string_view text) {
    ParseResult result;
    Json document;
    // On success the whole result is replaced by the one from FromJson. On failure it is returned
    // with the parser's errors and no rules.
    if (StrictJson::Parse(file, text, document, result.errors)) result = FromJson(file, document);
    return result;
}

EuropeanZoneRules::ParseResult EuropeanZoneRules::ReadFile(const std::filesystem::path& path) {
    ParseResult result;
    Json document;
    if (StrictJson::ReadFile(path, document, result.errors)) result = FromJson(path.string(), document);
    return result;
}

EuropeanZoneRules::ParseResult EuropeanZoneRules::FromJson(const std::string& file, const Json& document) {
    ParseResult result;
    RulesReader reader(file, result.errors);
    // Returns at once, since the key iteration below throws on anything but an object and each
    // required key would be reported as missing.
    if (!document.is_object()) {
        reader.Error("", "expected a JSON object at the top, found " + StrictJson::Describe(document));
        return result;
    }
    // The presence test guards at(), which throws for a missing key. Numbers are compared by
    // value, so 1.0 passes as well.
    if (!document.contains("format") || document.at("format") != 1)
        reader.Error("/format", "expected \"format\": 1");
    // Unknown keys are errors, so a misspelt key is named itself besides the required one being
    // reported as missing.
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& k = it.key();
        if (k != "format" && k != kMinimumKey && k != kMaximumKey && k != kStandardKey && k != kDaylightKey)
            reader.Error("/" + StrictJson::PointerToken(k),
                         "unknown key \"" + k + "\" (expected \"format\", \"" + kMinimumKey + "\", \"" +
                             kMaximumKey + "\", \"" + kStandardKey + "\" or \"" + kDaylightKey + "\")");
    }
    EuropeanZoneRules rules;
    // Both flags are needed for the comparison below: with a minimum of 2 and no maximum, the
    // default of 0 would otherwise bring a second, misleading error about the window. Equal ends
    // are allowed and admit a single hour.
    const bool minimumRead = reader.Hour(document, kMinimumKey, rules.minimumTimeHourUTCToCheckFor);
    const bool maximumRead = reader.Hour(document, kMaximumKey, rules.maximumTimeHourUTCToCheckFor);
    // An inverted window would quietly put every device outside Europe.
    if (minimumRead && maximumRead && rules.minimumTimeHourUTCToCheckFor > rules.maximumTimeHourUTCToCheckFor)
        reader.Error(std::string("/") + kMaximumKey, "expected at least " + std::string(kMinimumKey) + " (" +
                                                         std::to_string(rules.minimumTimeHourUTCToCheckFor) +
                                                         "), found " +
                                                         std::to_string(rules.maximumTimeHourUTCToCheckFor));
    // The return values can be ignored, because a failure has already been added to the list
    // tested below.
    reader.Names(document, kStandardKey, rules.EuropeanTimeZoneNameIdentifiers);
    reader.Names(document, kDaylightKey, rules.EuropeanDaylightTimezoneNameIdentifiers);
    if (result.errors.empty()) result.rules = std::move(rules);
    return result;
}
