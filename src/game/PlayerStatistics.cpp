/*
 * Turns the statistics record into JSON text and back, and moves that text to and from disk.
 * Serialize and Parse work on text alone; ReadFile and WriteFile wrap them with file access and
 * put the path into their messages. Parse checks everything into a fresh record before touching
 * the caller's, so a rejected file never leaves half-read numbers behind.
 */
#include "game/PlayerStatistics.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/device/FileReplacer.h"
#include "platform/device/RegularFileReader.h"

namespace player_statistics {

namespace {

// The counters by their names in the file.
struct Counter {
    const char* name;
    int PlayerStatistics::*field;
};
// Parse walks this table, so a plain int counter added here becomes a required key of the file.
// Serialize writes its keys by hand and must be given the same name, or the saved file will no
// longer parse.
constexpr Counter kCounters[] = {
    {"matches_played", &PlayerStatistics::matchesPlayed},
    {"matches_won", &PlayerStatistics::matchesWon},
    {"matches_lost", &PlayerStatistics::matchesLost},
    {"current_streak", &PlayerStatistics::currentStreak},
    {"best_streak", &PlayerStatistics::bestStreak},
    {"rounds_won", &PlayerStatistics::roundsWon},
    {"capicuas", &PlayerStatistics::capicuas},
    {"locked_won", &PlayerStatistics::lockedWon},
    {"largest_win", &PlayerStatistics::largestWin},
};

// Accepts whole numbers from 0 to `limit`; 3.0 and "3" are refused. An unsigned value too large
// for long long turns negative in the conversion and is refused as well. The limit of
// 1'000'000'000 used for the int fields fits a 32-bit int, so the later get<int>() cannot
// overflow.
bool Count(const nlohmann::json& v, long long limit) {
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= limit;
}

}  // namespace

// The form for people is output only: it lacks "format" and "round_points", both of which Parse
// demands.
std::string Serialize(const PlayerStatistics& stats, bool forPeople) {
    nlohmann::ordered_json out;
    if (!forPeople) out["format"] = 1;
    out["matches_played"] = stats.matchesPlayed;
    out["matches_won"] = stats.matchesWon;
    out["matches_lost"] = stats.matchesLost;
    // Made an object explicitly, so that a record without levels writes {} and not null, which
    // Parse would refuse.
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const auto& [name, l] : stats.byLevel) levels[name] = {{"played", l.played}, {"won", l.won}, {"lost", l.lost}};
    out["by_level"] = std::move(levels);
    out["current_streak"] = stats.currentStreak;
    out["best_streak"] = stats.bestStreak;
    out["rounds_won"] = stats.roundsWon;
    out["capicuas"] = stats.capicuas;
    out["locked_won"] = stats.lockedWon;
    if (forPeople)
        out["average_round_points"] = stats.AverageRoundPoints();
    else
        out["round_points"] = stats.roundPoints;
    out["largest_win"] = stats.largestWin;
    out["daily"] = {{"matches_played", stats.daily.played}, {"matches_won", stats.daily.won}};
    // An indent of -1 puts the whole record on one line; 2 spreads it over indented lines.
    return out.dump(forPeople ? 2 : -1) + "\n";
}

bool Parse(std::string_view text, PlayerStatistics& stats, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (!in.contains("format") || in["format"] != 1) {
        error = "\"format\": expected 1";
        return false;
    }
    PlayerStatistics read;
    for (const Counter& c : kCounters) {
        // The presence test must stay in front: operator[] on a const JSON object requires the key
        // to exist.
        if (!in.contains(c.name) || !Count(in[c.name], 1'000'000'000)) {
            error = std::string("\"") + c.name + "\": expected a count";
            return false;
        }
        read.*c.field = in[c.name].get<int>();
    }
    if (!in.contains("round_points") || !Count(in["round_points"], 1'000'000'000'000LL)) {
        error = "\"round_points\": expected a count";
        return false;
    }
    read.roundPoints = in["round_points"].get<long long>();
    if (!in.contains("by_level") || !in["by_level"].is_object()) {
        error = "\"by_level\": expected an object";
        return false;
    }
    for (const auto& [name, l] : in["by_level"].items()) {
        PlayerStatistics::Level level;
        if (!l.is_object() || !l.contains("played") || !l.contains("won") || !l.contains("lost") ||
            !Count(l["played"], 1'000'000'000) || !Count(l["won"], 1'000'000'000) || !Count(l["lost"], 1'000'000'000)) {
            error = "\"by_level\": \"" + name + "\": expected played, won and lost counts";
            return false;
        }
        level = {l["played"].get<int>(), l["won"].get<int>(), l["lost"].get<int>()};
        read.byLevel[name] = level;
    }
    // This is the one optional key; without it the daily counts stay 0.
    if (in.contains("daily")) {
        const nlohmann::json& d = in["daily"];
        if (!d.is_object() || !d.contains("matches_played") || !d.contains("matches_won") ||
            !Count(d["matches_played"], 1'000'000'000) ||
            !Count(d["matches_won"], d["matches_played"].get<long long>())) {
            error = "\"daily\": expected matches_played and matches_won counts (no more won than played)";
            return false;
        }
        read.daily = {d["matches_played"].get<int>(), d["matches_won"].get<int>()};
    }
    // The single write to the caller's record, reached only when every check has passed.
    stats = std::move(read);
    return true;
}

std::string ReadFile(const std::string& path, PlayerStatistics& stats) {
    const RegularFileReader::Result read = RegularFileReader::Read(path, kMaxFileSize);
    // A missing file is no error, as before the first save; the caller's record keeps its values.
    if (read.status == RegularFileReader::Status::Missing) return "";
    const std::string where = "the statistics file \"" + path + "\": ";
    if (read.status != RegularFileReader::Status::Read) return where + read.error;
    std::string error;
    if (!Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), stats, error))
        return where + error;
    return "";
}

std::string WriteFile(const std::string& path, const PlayerStatistics& stats) {
    const std::string text = Serialize(stats);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, so nothing is created and `ec` stays clear. A folder
    // that already exists is no error either.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot save the statistics to \"" + path + "\": cannot create the folder \"" + folder.string() +
               "\": " + ec.message();
    // Leftovers of earlier saves are cleared before Replace begins a new one.
    FileReplacer::RemoveAbandonedTemporaries(path);
    const std::string error =
        FileReplacer::Replace(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, true);
    return error.empty() ? "" : "cannot save the statistics to \"" + path + "\": " + error;
}

}  // namespace player_statistics
