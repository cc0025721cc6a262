#pragma once

#include <filesystem>
#include <string>

// `dominoes review [--data-dir D] (--last | FILE) [--json] [--seats WHO]`:
// plays a kept match again and prints the expert's verdict on each decision
// that had a choice: the move, the best move, the points given away and the
// mark, then a summary per round and for the match.
struct ReviewCommand {
    std::string file;           // a match record
    bool last = false;          // the last finished match kept in the data folder
    std::string dataDirectory;  // empty: the game's data folder
    bool json = false;
    std::string seats = "human";  // human, partner, opponents or all
};

// 0 reviewed, 2 for bad options, a missing or broken record or configuration.
int RunReviewCommand(const ReviewCommand& review, const std::filesystem::path& configDirectory);
