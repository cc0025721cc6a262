#pragma once

#include <string>

namespace CLI {
class App;
}

// `dominoes stats [--data-dir DIR] [--json]`: the statistics of the matches
// the person played, as the statistics screen shows them.
struct StatsCommand {
    CLI::App* command = nullptr;
    std::string dataDirectory;
    bool json = false;
};

void AddStatsCommand(CLI::App& app, StatsCommand& stats);

// Prints them; 1 when the file cannot be read, 2 without a data folder.
int RunStatsCommand(const StatsCommand& stats);
