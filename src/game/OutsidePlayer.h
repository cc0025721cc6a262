#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/process/ChildProcess.h"

// Ways an outside player's answer can fail; each is replaced by the seat's
// first legal move and counted.
enum class OutsideFault { Timeout, NotJson, Illegal };
constexpr int kOutsideFaultKinds = 3;
const char* OutsideFaultName(OutsideFault fault);  // "timeout", "not_json", "illegal"

// Faults counted per team (A, B) and kind.
struct OutsideFaultCounts {
    std::array<std::array<long, kOutsideFaultKinds>, 2> counts{};
    void Add(const OutsideFaultCounts& other);
    long Total(int team) const;
};

// One seat played by a program outside the game (`exec:PROGRAM ARG...`),
// spoken to in JSON lines over its standard input and output. The program is
// asked only at decisions with a legal move; informational lines need no
// answer. A program that exits or stops reading is fatal for the run.
class OutsidePlayer {
public:
    // The index of the legal move an answer names, or -1: the tile is "6-4"
    // with the larger number first.
    using MoveFinder = std::function<int(const std::string& tile, long long end)>;

    OutsidePlayer(int seat, std::string command, int timeoutMs);

    // Starts the program; false with `error` naming it and why.
    bool Start(std::string& error);
    bool Running() const { return process_.Running(); }
    // Sends `question` and waits for the answer; returns the index of the
    // legal move it names, or 0 (the first legal move) with the fault counted.
    int Decide(const std::string& question, const MoveFinder& find);
    // A line that needs no answer.
    void Inform(const std::string& line);

    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    const std::array<long, kOutsideFaultKinds>& Faults() const { return faults_; }
    int Seat() const { return seat_; }

    // "exec:PROGRAM ARG..." names an outside player.
    static bool IsOutsideName(const std::string& name);
    // The program and its arguments of such a name.
    static std::vector<std::string> CommandWords(const std::string& name);

private:
    void Count(OutsideFault fault, const std::string& detail);
    void Fail(const std::string& what);

    int seat_;
    std::string command_;
    int timeoutMs_;
    engine::ChildProcess process_;
    std::array<long, kOutsideFaultKinds> faults_{};
    std::string failure_;
};
