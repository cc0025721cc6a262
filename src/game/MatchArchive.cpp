/*
 * Stores match journals as numbered files and reads them back for review. The number in the file
 * name is the only index: List sorts by it, Keep derives the next name and the records to drop
 * from it, and the two newest-first readers walk the same list backwards. Reading and writing a
 * single file is left to match_journal, and ToReviewedMatch turns a journal into what the review
 * replays. No state is held between calls, so each call looks at the folder afresh.
 */
#include "game/MatchArchive.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace match_archive {

namespace {

// "000042.json" -> 42; -1 for a name the archive did not give.
long NumberOf(const std::filesystem::path& file) {
    // Exactly six digits are required before std::stol runs, so it can neither throw nor overflow.
    const std::string stem = file.stem().string();
    if (file.extension() != ".json" || stem.size() != 6 || stem.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(stem);
}

}  // namespace

std::vector<std::filesystem::path> List(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> records;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / kFolder, ec))
        if (NumberOf(entry.path()) >= 0 && entry.is_regular_file(ec)) records.push_back(entry.path());
    // Directory iteration has no defined order, and Keep relies on the highest number being last.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return NumberOf(a) < NumberOf(b); });
    return records;
}

std::string Keep(const std::filesystem::path& dataFolder, const MatchJournal& journal) {
    const std::filesystem::path folder = dataFolder / kFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "Cannot make the folder " + folder.string() + " for the played matches: " + ec.message();
    std::vector<std::filesystem::path> records = List(dataFolder);
    const long next = records.empty() ? 1 : (NumberOf(records.back()) + 1) % 1'000'000;
    char name[16];
    std::snprintf(name, sizeof name, "%06ld.json", next);
    // Written before anything is removed, so a failed write costs no older record.
    if (std::string error = match_journal::WriteFile((folder / name).string(), journal); !error.empty()) return error;
    records.push_back(folder / name);
    // With 100 records kept, the new one makes 101 and only records[0] goes. Adding kKept to i,
    // rather than subtracting it from the size, avoids unsigned wraparound for a short list. A
    // failed removal is ignored; the next Keep tries that file again.
    for (size_t i = 0; i + kKept < records.size(); ++i) std::filesystem::remove(records[i], ec);
    return "";
}

ReviewedMatch ToReviewedMatch(const MatchJournal& journal) {
    ReviewedMatch match;
    match.seed = journal.seed;
    match.teamA = journal.partner;
    match.teamB = journal.opponents;
    match.target = journal.target;
    for (size_t i = 0; i < journal.moves.size(); ++i) {
        const JournalMove& m = journal.moves[i];
        if (m.pass) continue;
        // The last value is the move's place in the journal, counted from 1 with passes included.
        // If seat 0 plays, seat 1 passes and seats 2, 3 and 0 play, the second human move gets 5
        // although it is the fourth entry of plays.
        if (m.seat == 0) match.humanMoves.moves.push_back({m.tile, m.end, static_cast<int>(i) + 1});
        match.plays.push_back({m.seat, m.tile, m.end});
    }
    return match;
}

bool Read(const std::filesystem::path& path, ReviewedMatch& match, std::string& error) {
    MatchJournal journal;
    bool found = false;
    error = match_journal::ReadFile(path.string(), journal, found);
    if (!error.empty()) return false;
    // ReadFile reports a missing file through found and not as an error, so it needs its own
    // check. match is assigned only after every check has passed.
    if (!found) {
        error = path.string() + ": no such file";
        return false;
    }
    if (!journal.human) {
        error = path.string() + ": seat 0 of this match was a computer player; only a person's matches are reviewed";
        return false;
    }
    match = ToReviewedMatch(journal);
    return true;
}

std::vector<KeptMatch> ReadNewestFirst(const std::filesystem::path& dataFolder, std::vector<std::string>& skipped) {
    const std::vector<std::filesystem::path> records = List(dataFolder);
    std::vector<KeptMatch> kept;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        KeptMatch match;
        match.path = *it;
        bool found = false;
        std::string error = match_journal::ReadFile(it->string(), match.journal, found);
        // A record can vanish between listing and reading.
        if (error.empty() && !found) error = it->string() + ": no such file";
        if (error.empty() && (!match.journal.human || !match.journal.finished))
            error = it->string() + ": not a finished match a person played";
        if (!error.empty()) {
            skipped.push_back(std::move(error));
            continue;
        }
        // The file's time, as the C library gives it on every platform the
        // game runs on (the web page's file system keeps it too).
        struct stat info {};
        // If the time cannot be read, the match is still kept, with written left at 0.
        if (::stat(it->c_str(), &info) == 0) match.written = info.st_mtime;
        kept.push_back(std::move(match));
    }
    return kept;
}

bool ReadLast(const std::filesystem::path& dataFolder, ReviewedMatch& match, std::string& error) {
    const std::vector<std::filesystem::path> records = List(dataFolder);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        std::string why;
        // A record that fails is reported on stderr and the next older one is tried; error is set
        // only when none is left.
        if (Read(*it, match, why)) return true;
        std::fprintf(stderr, "Skipping a damaged record: %s\n", why.c_str());
    }
    error = "no finished match is kept in " + (dataFolder / kFolder).string();
    return false;
}

}  // namespace match_archive
