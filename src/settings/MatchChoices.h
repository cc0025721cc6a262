#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the player chose for the next match, kept in the data folder's
// choices file (JSON) beside the settings file:
//   {"format": 1, "opponents": "hard", "partner": "normal", "target": 200,
//    "pace": "normal", "fullscreen": false}
// Levels are the names of the configured computer players; a key left out
// keeps its default.
struct MatchChoices {
    std::string opponents = "hard";
    std::string partner = "hard";
    int target = 200;
    std::string pace = "normal";
    bool fullscreen = false;

    bool operator==(const MatchChoices&) const = default;
};

namespace match_choices {

inline constexpr std::string_view kFileName = "choices.json";
// Files larger than this are not choices files.
inline constexpr size_t kMaxFileSize = 4096;
inline constexpr std::array<int, 6> kTargets{100, 150, 200, 250, 300, 500};
inline constexpr std::array<std::string_view, 3> kPaces{"relaxed", "normal", "fast"};

// How long the computer's turn delay and the table animations last at a
// pace, against the configured (normal) times.
float PaceFactor(std::string_view pace);
// Bonuses are only granted below this score, so that a bonus alone never
// carries a team to the target: the target minus the largest bonus.
int BonusLimitFor(int target, const std::vector<int>& bonuses);

// "" when `value` is acceptable for the choice `name` (opponents, partner,
// target, pace, fullscreen) with these levels; else what was expected.
std::string CheckValue(std::string_view name, std::string_view value, const std::vector<std::string>& levels);
// Sets one choice from its text form (after CheckValue).
void SetValue(MatchChoices& choices, std::string_view name, std::string_view value);
// The text form of one choice.
std::string ValueOf(const MatchChoices& choices, std::string_view name);
// The names, in the order `settings show` lists them.
inline constexpr std::array<std::string_view, 5> kNames{"opponents", "partner", "target", "pace", "fullscreen"};

// Parses a choices file; false with `error` naming the key and what was
// wrong (`choices` is then unchanged).
bool Parse(std::string_view text, const std::vector<std::string>& levels, MatchChoices& choices, std::string& error);
std::string Serialize(const MatchChoices& choices);

// Reads the choices file at `path` into `choices`: "" when read (`found`
// tells whether there was a file; without one `choices` is unchanged), else
// a message naming the file and what was wrong.
std::string ReadFile(const std::string& path, const std::vector<std::string>& levels, MatchChoices& choices,
                     bool& found);
// Replaces the file durably; "" or what failed.
std::string WriteFile(const std::string& path, const MatchChoices& choices);

}  // namespace match_choices
