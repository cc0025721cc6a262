/*
 * Converts a match journal to and from one line of JSON and moves that text to and from disk. Each
 * move is a short string, written by JournalMove::ToString and read back by ParseMove, so the two
 * must change together, as must Serialize and Parse. Parse checks every value before using it and
 * fills the caller's journal only when all of them hold. Failures travel as messages: Parse names
 * the key, and ReadFile puts the path in front. An empty string from ReadFile or WriteFile means
 * no error.
 */
#include "game/MatchJournal.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/device/FileReplacer.h"
#include "platform/device/RegularFileReader.h"

std::string JournalMove::ToString() const {
    return std::to_string(seat) + " " + (pass ? std::string("pass") : tile.ToString() + " " + std::to_string(end));
}

namespace match_journal {

namespace {

// Reads "3 6-4 1" as seat 3, tile 6-4, end 1, and "2 pass" as a pass of seat 2. move is filled
// along the way, so after false it may be half set and must be dropped, as Parse does.
bool ParseMove(const std::string& text, JournalMove& move) {
    std::istringstream words(text);
    std::string what, extra;
    if (!(words >> move.seat) || move.seat < 0 || move.seat > 3 || !(words >> what)) return false;
    if (what == "pass") {
        move.pass = true;
        // A further word makes the move invalid, here and after the end below.
        return !(words >> extra);
    }
    int a = -1, b = -1;
    char dash = 0, rest = 0;
    std::istringstream tile(what);
    // Reading one more character catches text stuck to the tile, as in "6-4x". Both halves must
    // lie between 0 and 6, which also turns down "6--4", where the second number reads as -4.
    if (!(tile >> a >> dash >> b) || dash != '-' || (tile >> rest) || a < 0 || a > 6 || b < 0 || b > 6) return false;
    move.tile = DominoValues(a, b);
    return (words >> move.end) && (move.end == 0 || move.end == 1) && !(words >> extra);
}

}  // namespace

std::string Serialize(const MatchJournal& journal) {
    // The ordered type writes the keys in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json out;
    out["format"] = 1;
    out["seed"] = journal.seed;
    out["partner"] = journal.partner;
    out["opponents"] = journal.opponents;
    out["target"] = journal.target;
    out["human"] = journal.human;
    out["daily"] = journal.daily;
    out["finished"] = journal.finished;
    out["scores"] = journal.scores;
    nlohmann::ordered_json moves = nlohmann::ordered_json::array();
    for (const JournalMove& m : journal.moves) moves.push_back(m.ToString());
    out["moves"] = std::move(moves);
    return out.dump() + "\n";
}

bool Parse(std::string_view text, MatchJournal& journal, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // turns into an error message.
    const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    const auto bad = [&error](const std::string& what) {
        error = what;
        return false;
    };
    if (in.is_discarded() || !in.is_object()) return bad("not a JSON object");
    if (!in.contains("format") || in["format"] != 1) return bad("\"format\": expected 1");
    // Filled in place of journal, so a failure at any later key leaves the caller's journal as it
    // was.
    MatchJournal read;
    const auto text_ = [&](const char* key, std::string& to) {
        // in is const, and operator[] on a const object must not be given a missing key, so
        // contains comes first here and below.
        if (!in.contains(key) || !in[key].is_string()) return false;
        to = in[key].get<std::string>();
        return true;
    };
    const auto flag = [&](const char* key, bool& to) {
        if (!in.contains(key) || !in[key].is_boolean()) return false;
        to = in[key].get<bool>();
        return true;
    };
    // The unsigned test rejects negative and fractional seeds, such as -1 or 1.5, and lets the
    // full 64-bit range through.
    if (!in.contains("seed") || !in["seed"].is_number_unsigned()) return bad("\"seed\": expected a whole number");
    read.seed = in["seed"].get<uint64_t>();
    if (!text_("partner", read.partner)) return bad("\"partner\": expected a name");
    if (!text_("opponents", read.opponents)) return bad("\"opponents\": expected a name");
    // The range is tested as long long, before the value is narrowed to int, so a number too large
    // for int cannot slip through as a small one.
    if (!in.contains("target") || !in["target"].is_number_integer() || in["target"].get<long long>() < 1 ||
        in["target"].get<long long>() > 100000)
        return bad("\"target\": expected a winning score");
    read.target = in["target"].get<int>();
    if (!flag("human", read.human)) return bad("\"human\": expected true or false");
    // The one optional key: without it, read.daily keeps its default, but a value of the wrong
    // type is still an error.
    if (in.contains("daily") && !flag("daily", read.daily)) return bad("\"daily\": expected true or false");
    if (!flag("finished", read.finished)) return bad("\"finished\": expected true or false");
    // A missing key becomes a null value, which is no array and so gets the same message as a
    // malformed one.
    const nlohmann::json& scores = in.contains("scores") ? in["scores"] : nlohmann::json();
    if (!scores.is_array() || scores.size() != 2 || !scores[0].is_number_integer() || !scores[1].is_number_integer())
        return bad("\"scores\": expected two numbers");
    read.scores = {scores[0].get<int>(), scores[1].get<int>()};
    if (!in.contains("moves") || !in["moves"].is_array()) return bad("\"moves\": expected a list");
    for (size_t i = 0; i < in["moves"].size(); ++i) {
        const nlohmann::json& m = in["moves"][i];
        JournalMove move;
        if (!m.is_string() || !ParseMove(m.get<std::string>(), move))
            return bad("\"moves\"[" + std::to_string(i) + "]: expected \"SEAT TILE END\" or \"SEAT pass\", found " +
                       m.dump());
        read.moves.push_back(move);
    }
    journal = std::move(read);
    return true;
}

// A missing file returns "" with found false, so callers must check found as well before using the
// journal. Any other failure returns a message with found true.
std::string ReadFile(const std::string& path, MatchJournal& journal, bool& found) {
    const RegularFileReader::Result read = RegularFileReader::Read(path, kMaxFileSize);
    found = read.status != RegularFileReader::Status::Missing;
    if (!found) return "";
    const std::string where = "the saved match \"" + path + "\": ";
    if (read.status != RegularFileReader::Status::Read) return where + read.error;
    std::string error;
    if (!Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), journal, error))
        return where + error;
    return "";
}

std::string WriteFile(const std::string& path, const MatchJournal& journal) {
    const std::string text = Serialize(journal);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, and creating an empty path would fail, so the step is
    // skipped and ec stays clear.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot save the match to \"" + path + "\": cannot create the folder \"" + folder.string() +
               "\": " + ec.message();
    // Clears leftovers of earlier interrupted writes to this path before a new replacement begins.
    FileReplacer::RemoveAbandonedTemporaries(path);
    const std::string error =
        FileReplacer::Replace(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, true);
    return error.empty() ? "" : "cannot save the match to \"" + path + "\": " + error;
}

}  // namespace match_journal
