#pragma once

#include <filesystem>
#include <string>

#include "game/MatchReview.h"

// A finished match as the game keeps it: enough to play it again exactly.
// JSON: {"format":1,"seed":7,"team_a":"hard","team_b":"hard","target":200,
//        "moves":[{"round":1,"seat":0,"tile":"6-4","end":1},...]}
// (every seat's plays may be listed; seat 0's are the human's).
bool ParseMatchRecord(const std::string& text, ReviewedMatch& match, std::string& error);
// Reads and parses a record file; false with `error` naming the file.
bool ReadMatchRecordFile(const std::filesystem::path& path, ReviewedMatch& match, std::string& error);
// The newest record kept in `dataFolder`/matches.
bool ReadLastKeptMatch(const std::filesystem::path& dataFolder, ReviewedMatch& match, std::string& error);
