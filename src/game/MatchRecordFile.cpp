/*
 * Turns the JSON record of a finished match into a ReviewedMatch that can be replayed.
 * ReadLastKeptMatch picks a file and passes it to ReadMatchRecordFile, which reads the bytes and
 * passes them to ParseMatchRecord. Errors travel back the same way: the parser names the field,
 * and the file reader puts the path in front.
 */
#include "game/MatchRecordFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/RegularFileReader.h"

namespace {

// Far more than a match's record takes (a few kilobytes).
constexpr size_t kMaxRecordBytes = 1 << 20;

// Accepts exactly three characters, a digit from 0 to 6 on both sides of a hyphen: "6-4" gives 6
// and 4, while "7-1" and "6-10" are refused and leave `tile` as it was.
bool ReadTile(const std::string& text, DominoValues& tile) {
    if (text.size() != 3 || text[1] != '-' || text[0] < '0' || text[0] > '6' || text[2] < '0' || text[2] > '6')
        return false;
    tile = DominoValues(text[0] - '0', text[2] - '0');
    return true;
}

}  // namespace

bool ParseMatchRecord(const std::string& text, ReviewedMatch& match, std::string& error) {
    // The `false` switches off exceptions, so malformed text comes back as a discarded value and
    // is reported like other errors.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto field = [&](const char* name) -> const nlohmann::json* {
        const auto at = record.find(name);
        return at == record.end() ? nullptr : &*at;
    };
    const nlohmann::json* seed = field("seed");
    if (!seed || !seed->is_number_unsigned()) {
        error = "/seed: expected a whole number from 0";
        return false;
    }
    // Filled apart from `match` and moved over at the end, so a record that fails halfway leaves
    // the caller's match unchanged.
    ReviewedMatch read;
    read.seed = seed->get<uint64_t>();
    for (auto [name, team] : {std::pair{"team_a", &read.teamA}, std::pair{"team_b", &read.teamB}}) {
        const nlohmann::json* value = field(name);
        // A team left out stays as ReviewedMatch sets it; ReviewMatch replaces an empty name with
        // the setup's own player.
        if (!value) continue;
        if (!value->is_string() || value->get<std::string>().empty() || value->get<std::string>().size() > 64) {
            error = std::string("/") + name + ": expected a computer player's name";
            return false;
        }
        *team = value->get<std::string>();
    }
    if (const nlohmann::json* target = field("target")) {
        if (!target->is_number_integer() || target->get<long long>() < 1 || target->get<long long>() > 10000) {
            error = "/target: expected a winning score from 1 to 10000";
            return false;
        }
        read.target = target->get<int>();
    }
    const nlohmann::json* moves = field("moves");
    if (!moves || !moves->is_array() || moves->size() > 2000) {
        error = "/moves: expected a list of at most 2000 moves";
        return false;
    }
    for (size_t i = 0; i < moves->size(); ++i) {
        const nlohmann::json& m = (*moves)[i];
        const std::string where = "/moves/" + std::to_string(i);
        if (!m.is_object()) {
            error = where + ": expected a move object";
            return false;
        }
        const auto seatAt = m.find("seat");
        // A move without a seat counts as seat 0's, which lets a record list the human's moves
        // alone.
        const int seat = seatAt != m.end() && seatAt->is_number_integer() ? seatAt->get<int>() : 0;
        if (seat < 0 || seat > 3) {
            error = where + "/seat: expected 0 to 3";
            return false;
        }
        // The key alone marks a pass, whatever its value. Passes are skipped but still take a
        // place in the list.
        if (m.contains("pass")) continue;
        const auto tile = m.find("tile");
        const auto end = m.find("end");
        DominoValues values(0, 0);
        if (tile == m.end() || !tile->is_string() || !ReadTile(tile->get<std::string>(), values)) {
            error = where + "/tile: expected a tile like \"6-4\"";
            return false;
        }
        if (end == m.end() || !end->is_number_integer() || (end->get<int>() != 0 && end->get<int>() != 1)) {
            error = where + "/end: expected 0 or 1";
            return false;
        }
        // The last number is the move's place in the whole list, counted from 1: a play at
        // /moves/4 gets 5, even when passes or other seats come before it.
        if (seat == 0) read.humanMoves.moves.push_back({values, end->get<int>(), static_cast<int>(i) + 1});
        // Only moves that name their seat can be compared with the replay. When none does, `plays`
        // stays empty and ReviewMatch leaves the comparison out.
        if (seatAt != m.end()) read.plays.push_back({seat, values, end->get<int>()});
    }
    match = std::move(read);
    return true;
}

bool ReadMatchRecordFile(const std::filesystem::path& path, ReviewedMatch& match, std::string& error) {
    const RegularFileReader::Result file = RegularFileReader::Read(path.string(), kMaxRecordBytes);
    if (file.status != RegularFileReader::Status::Read) {
        error = path.string() + ": " + (file.status == RegularFileReader::Status::Missing ? "no such file" : file.error);
        return false;
    }
    if (!ParseMatchRecord(std::string(file.bytes.begin(), file.bytes.end()), match, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

// A missing folder sets `ec` instead of throwing and ends in the "no finished match" message. If
// the chosen record cannot be read, its error is returned and no older one is tried.
bool ReadLastKeptMatch(const std::filesystem::path& dataFolder, ReviewedMatch& match, std::string& error) {
    const std::filesystem::path folder = dataFolder / "matches";
    std::error_code ec;
    std::vector<std::filesystem::path> records;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") records.push_back(entry.path());
    if (records.empty()) {
        error = "no finished match is kept in " + folder.string();
        return false;
    }
    // Records are named by their number, so the last in order is the newest.
    std::sort(records.begin(), records.end());
    return ReadMatchRecordFile(records.back(), match, error);
}
