#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/DominoValues.h"

// A match as the data folder keeps it: what it was started with and every
// move made, in order. A seeded match is this and nothing more: replayed from
// the seed on a fresh table, with the human's moves taken from here, it comes
// back to the same point (the computer players decide alike). A finished
// match keeps its journal as the record of play, with the final scores.
//   {"format": 1, "seed": 12, "partner": "hard", "opponents": "easy",
//    "target": 200, "human": true, "daily": false, "finished": false, "scores": [0, 0],
//    "moves": ["3 6-6 0", "0 6-4 1", "1 pass", ...]}
// A move is the seat, then the tile and the end it went on, or "pass".
struct JournalMove {
    int seat = 0;
    bool pass = false;
    DominoValues tile{0, 0};
    int end = 0;

    bool operator==(const JournalMove&) const = default;
    std::string ToString() const;
};

struct MatchJournal {
    uint64_t seed = 1;
    std::string partner, opponents;  // the computer players of team A and team B
    int target = 200;
    bool human = false;  // seat 0 was played by a person
    bool daily = false;  // the day's deal, started from the menu (absent in older files: false)
    bool finished = false;
    std::array<int, 2> scores{0, 0};  // when finished
    std::vector<JournalMove> moves;

    bool operator==(const MatchJournal&) const = default;
};

namespace match_journal {

inline constexpr std::string_view kFileName = "match.json";
// A match has a few hundred moves at most; this is far more.
inline constexpr size_t kMaxFileSize = 1 << 20;

std::string Serialize(const MatchJournal& journal);
// False with `error` naming what was wrong; `journal` is then unchanged.
bool Parse(std::string_view text, MatchJournal& journal, std::string& error);

// Reads the journal at `path`: "" when read (`found` tells whether there was
// one), else a message naming the file and what was wrong.
std::string ReadFile(const std::string& path, MatchJournal& journal, bool& found);
// Replaces the file durably; "" or what failed.
std::string WriteFile(const std::string& path, const MatchJournal& journal);

}  // namespace match_journal
