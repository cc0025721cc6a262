#pragma once

#include <string>

// `dominoes stats [--data-dir DIR] [--json]`: the statistics of the matches
// the person played, as the statistics screen shows them.
struct StatsCommand {
    std::string dataDirectory;
    bool json = false;
};

// Prints them; 1 when the file cannot be read, 2 without a data folder.
int RunStatsCommand(const StatsCommand& stats);
