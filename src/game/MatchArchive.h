#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "game/MatchJournal.h"
#include "game/MatchReview.h"

// The finished matches a person played, kept for review: the last 100
// journals in `matches/` of the data folder, one file each, numbered in the
// order they were played ("000042.json").
namespace match_archive {

inline constexpr size_t kKept = 100;
inline constexpr const char* kFolder = "matches";

// Keeps a finished match; the oldest beyond the last 100 go. "" or what failed.
std::string Keep(const std::filesystem::path& dataFolder, const MatchJournal& journal);

// The kept records, oldest first (files the archive did not name are left out).
std::vector<std::filesystem::path> List(const std::filesystem::path& dataFolder);

// A kept record as the list of recent matches shows it.
struct KeptMatch {
    std::filesystem::path path;
    MatchJournal journal;
    std::time_t written = 0;  // when the record was written: the end of the match
};

// The kept records of a person's matches that read, newest first; each one
// that does not is left out and adds a message naming it to `skipped`.
std::vector<KeptMatch> ReadNewestFirst(const std::filesystem::path& dataFolder, std::vector<std::string>& skipped);

// A journal as the review replays it: the human's moves and every play.
ReviewedMatch ToReviewedMatch(const MatchJournal& journal);

// Reads a record (a kept match, or the data folder's match.json) for review;
// false with `error` naming the file and what was wrong.
bool Read(const std::filesystem::path& path, ReviewedMatch& match, std::string& error);
// The newest kept record whose journal reads; false when none does.
bool ReadLast(const std::filesystem::path& dataFolder, ReviewedMatch& match, std::string& error);

}  // namespace match_archive
