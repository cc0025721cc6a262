/*
 * Checks, converts and stores the player's match choices. CheckValue, SetValue and ValueOf work on
 * the text form of one choice, and Parse turns each JSON value into that form so that a file
 * passes the same checks as a value given as text. ReadFile adds size-limited reading and messages
 * that name the path; WriteFile serializes, makes the folder if needed and replaces the file.
 * Callers must run CheckValue before SetValue, which reports no errors itself.
 */
#include "settings/MatchChoices.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/device/FileReplacer.h"
#include "platform/device/RegularFileReader.h"

namespace match_choices {

namespace {

std::string Listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::vector<std::string> TargetTexts() {
    std::vector<std::string> out;
    for (int t : kTargets) out.push_back(std::to_string(t));
    return out;
}

std::vector<std::string> PaceTexts() { return {kPaces.begin(), kPaces.end()}; }

bool IsLevel(std::string_view name) { return name == "opponents" || name == "partner"; }

// "exec:PROGRAM ARG...": a program outside the game plays the team's seats.
bool IsOutsidePlayer(std::string_view value) {
    // At least one non-space character must follow the prefix: "exec:bot" passes, while "exec:"
    // and "exec:  " do not. The prefix test runs first, so a value shorter than it is refused
    // before the search.
    constexpr std::string_view prefix = "exec:";
    return value.substr(0, prefix.size()) == prefix &&
           value.find_first_not_of(' ', prefix.size()) != std::string_view::npos;
}

}  // namespace

// The result scales a normal duration: 1000 ms becomes 1600 ms when relaxed and 500 ms when fast.
// A name other than these two, "normal" included, gives 1.
float PaceFactor(std::string_view pace) {
    if (pace == "relaxed") return 1.6f;
    if (pace == "fast") return 0.5f;
    return 1.0f;
}

int BonusLimitFor(int target, const std::vector<int>& bonuses) {
    // Starting at 0 makes the limit equal the target when there are no bonuses. With target 200
    // and bonuses 10 and 20 the limit is 180: a team at 179 that gets 20 reaches 199, still short
    // of 200.
    int largest = 0;
    for (int b : bonuses) largest = std::max(largest, b);
    return target - largest;
}

std::string CheckValue(std::string_view name, std::string_view value, const std::vector<std::string>& levels) {
    if (IsLevel(name)) {
        if (std::find(levels.begin(), levels.end(), value) != levels.end() || IsOutsidePlayer(value)) return "";
        return "expected one of " + Listed(levels) + ", or exec:PROGRAM ARG... (a program of your own)";
    }
    if (name == "target") {
        // The target is compared as text, so just the plain decimal spelling passes: "200" is
        // accepted, "0200" and "200 " are not. SetValue relies on this when it converts the
        // number.
        const std::vector<std::string> targets = TargetTexts();
        if (std::find(targets.begin(), targets.end(), value) != targets.end()) return "";
        return "expected one of " + Listed(targets);
    }
    if (name == "pace") {
        if (std::find(kPaces.begin(), kPaces.end(), value) != kPaces.end()) return "";
        return "expected one of " + Listed(PaceTexts());
    }
    // The conditional operator binds more loosely than ||, so both comparisons together decide
    // between the empty string and the message.
    if (name == "fullscreen") return value == "true" || value == "false" ? "" : "expected true or false";
    return "not a choice";
}

void SetValue(MatchChoices& choices, std::string_view name, std::string_view value) {
    if (name == "opponents") choices.opponents = value;
    if (name == "partner") choices.partner = value;
    if (name == "pace") choices.pace = value;
    if (name == "fullscreen") choices.fullscreen = value == "true";
    // from_chars leaves the target as it was when the text does not start with a number, and it
    // would take 200 from "200abc". CheckValue has to refuse such text beforehand.
    if (name == "target") std::from_chars(value.data(), value.data() + value.size(), choices.target);
}

std::string ValueOf(const MatchChoices& choices, std::string_view name) {
    if (name == "opponents") return choices.opponents;
    if (name == "partner") return choices.partner;
    if (name == "pace") return choices.pace;
    if (name == "fullscreen") return choices.fullscreen ? "true" : "false";
    if (name == "target") return std::to_string(choices.target);
    return "";
}

bool Parse(std::string_view text, const std::vector<std::string>& levels, MatchChoices& choices, std::string& error) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test turns into an ordinary error.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Values go into a copy that is stored back after the last key has passed, so an error halfway
    // leaves the caller's choices untouched. Keys the file omits keep the values the caller passed
    // in.
    MatchChoices read = choices;
    for (const auto& item : document.items()) {
        // Named, not structured bindings: the web build's clang 14 cannot
        // capture those in a lambda.
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        const auto bad = [&](const std::string& what) {
            error = "\"" + key + "\": " + what;
            return false;
        };
        if (key == "format") {
            if (value != 1) return bad("expected 1");
            continue;
        }
        if (std::find(kNames.begin(), kNames.end(), key) == kNames.end()) return bad("not a choice");
        std::string asText;
        // The JSON type must fit the choice before its text is checked: 200 is accepted for the
        // target, but "200" in quotes and 200.0 are not. Without this, a quoted number would pass
        // CheckValue.
        if (key == "target" && value.is_number_integer())
            asText = std::to_string(value.get<long long>());
        else if (key == "fullscreen" && value.is_boolean())
            asText = value.get<bool>() ? "true" : "false";
        else if (key != "target" && key != "fullscreen" && value.is_string())
            asText = value.get<std::string>();
        else
            return bad(std::string("expected ") + (key == "target"       ? "a number"
                                                   : key == "fullscreen" ? "true or false"
                                                                         : "a string"));
        if (const std::string why = CheckValue(key, asText, levels); !why.empty())
            return bad(why + ", found " + value.dump());
        SetValue(read, key, asText);
    }
    choices = read;
    return true;
}

std::string Serialize(const MatchChoices& choices) {
    // ordered_json writes the keys in the order they are set here; the plain json type would sort
    // them by name.
    nlohmann::ordered_json out;
    out["format"] = 1;
    out["opponents"] = choices.opponents;
    out["partner"] = choices.partner;
    out["target"] = choices.target;
    out["pace"] = choices.pace;
    out["fullscreen"] = choices.fullscreen;
    return out.dump(2) + "\n";
}

std::string ReadFile(const std::string& path, const std::vector<std::string>& levels, MatchChoices& choices,
                     bool& found) {
    const RegularFileReader::Result read = RegularFileReader::Read(path, kMaxFileSize);
    // found is set before the other outcomes are examined, so it is also true when the file exists
    // but is unreadable, too large or invalid.
    found = read.status != RegularFileReader::Status::Missing;
    if (!found) return "";
    const std::string where = "the choices file \"" + path + "\": ";
    if (read.status != RegularFileReader::Status::Read) return where + read.error;
    std::string error;
    if (!Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), levels, choices,
               error))
        return where + error;
    return "";
}

std::string WriteFile(const std::string& path, const MatchChoices& choices) {
    const std::string text = Serialize(choices);
    // The folder is ours; on a first start it does not exist yet.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path and needs no folder. A folder that already exists
    // is not an error for create_directories.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot save the choices to \"" + path + "\": cannot create the folder \"" + folder.string() +
               "\": " + ec.message();
    // A file that is there but cannot be read (permissions, an I/O error)
    // may hold good choices: it is never replaced.
    const RegularFileReader::Result there = RegularFileReader::Read(path, kMaxFileSize);
    // Other outcomes go on to the replacement: a missing file is created, and one that is too
    // large or does not parse is overwritten.
    if (there.status == RegularFileReader::Status::Unreadable)
        return "not saving the choices over \"" + path + "\", which cannot be read: " + there.error;
    FileReplacer::RemoveAbandonedTemporaries(path);
    const std::string error =
        FileReplacer::Replace(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, true);
    return error.empty() ? "" : "cannot save the choices to \"" + path + "\": " + error;
}

}  // namespace match_choices
