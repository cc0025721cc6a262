/*
 * Plays a seat through a child process that answers question lines with JSON moves. Start launches
 * it, Inform sends lines that expect no answer, and Decide writes a question and reads the reply.
 * Late, malformed or illegal replies are counted by kind and replaced by move 0, so the match goes
 * on. A process that has closed or no longer takes input is recorded as a failure instead.
 */
#include "game/OutsidePlayer.h"

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kPrefix = "exec:";

// The first fault of each kind in the whole run is described on stderr; the
// rest are only counted.
std::array<std::atomic<bool>, kOutsideFaultKinds> gDescribed{};

// Keeps a message to one short line. The unsigned cast matters where char is signed: bytes of
// UTF-8 text above 0x7F would otherwise compare as negative and be blanked.
std::string Excerpt(const std::string& text) {
    std::string shown = text.size() > 80 ? text.substr(0, 80) + "..." : text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return shown;
}

}  // namespace

const char* OutsideFaultName(OutsideFault fault) {
    switch (fault) {
        case OutsideFault::Timeout: return "timeout";
        case OutsideFault::NotJson: return "not_json";
        case OutsideFault::Illegal: return "illegal";
    }
    return "?";
}

void OutsideFaultCounts::Add(const OutsideFaultCounts& other) {
    for (size_t t = 0; t < 2; ++t)
        for (size_t k = 0; k < kOutsideFaultKinds; ++k) counts[t][k] += other.counts[t][k];
}

long OutsideFaultCounts::Total(int team) const {
    long total = 0;
    for (long n : counts[static_cast<size_t>(team)]) total += n;
    return total;
}

bool OutsidePlayer::IsOutsideName(const std::string& name) { return name.rfind(kPrefix, 0) == 0; }

std::vector<std::string> OutsidePlayer::CommandWords(const std::string& name) {
    // 5 is the length of kPrefix, so "exec:bot -x" is split as "bot -x"; the two must change
    // together.
    return engine::ChildProcess::SplitCommand(IsOutsideName(name) ? name.substr(5) : name);
}

OutsidePlayer::OutsidePlayer(int seat, std::string command, int timeoutMs)
    : seat_(seat), command_(std::move(command)), timeoutMs_(timeoutMs) {}

bool OutsidePlayer::Start(std::string& error) {
    const std::vector<std::string> words = CommandWords(command_);
    if (words.empty()) {
        error = "\"" + command_ + "\" names no program (expected exec:PROGRAM ARG...)";
        return false;
    }
    if (!process_.Start(words, error)) return false;
    return true;
}

void OutsidePlayer::Fail(const std::string& what) {
    if (failure_.empty())
        failure_ = "the outside player of seat " + std::to_string(seat_) + " (" + command_ + ") " + what;
}

void OutsidePlayer::Count(OutsideFault fault, const std::string& detail) {
    const size_t kind = static_cast<size_t>(fault);
    ++faults_[kind];
    // exchange sets the flag and returns its old value in one step, so when several threads hit
    // the same kind together, just one of them prints.
    if (!gDescribed[kind].exchange(true))
        std::fprintf(stderr, "outside player of seat %d (%s): %s; playing its first legal move instead\n", seat_,
                     command_.c_str(), detail.c_str());
}

// Returns the index of a legal move. 0 is the first move but also the result of every fault and
// failure, so only Failed() tells the caller that the process is gone.
int OutsidePlayer::Decide(const std::string& question, const MoveFinder& find) {
    if (Failed()) return 0;
    process_.DiscardPending();  // an answer that came too late to an earlier question
    if (!process_.WriteLine(question)) {
        Fail(process_.ExitDescription() + " and no longer reads its input");
        return 0;
    }
    std::string answer;
    switch (process_.ReadLine(answer, timeoutMs_)) {
        case engine::ChildProcess::Read::Line: break;
        case engine::ChildProcess::Read::Timeout:
            Count(OutsideFault::Timeout, "no answer within " + std::to_string(timeoutMs_) + " ms");
            return 0;
        case engine::ChildProcess::Read::TooLong:
            Count(OutsideFault::NotJson, "an answer line far too long to be a move");
            return 0;
        case engine::ChildProcess::Read::Closed: Fail(process_.ExitDescription()); return 0;
    }
    const nlohmann::json move = nlohmann::json::parse(answer, nullptr, false);
    if (move.is_discarded() || !move.is_object()) {
        Count(OutsideFault::NotJson, "the answer \"" + Excerpt(answer) + "\" is not a JSON object");
        return 0;
    }
    const auto tile = move.find("tile");
    const auto end = move.find("end");
    if (tile != move.end() && tile->is_string() && end != move.end() && end->is_number_integer()) {
        std::string named = tile->get<std::string>();
        // Either order of the numbers names the same tile.
        if (named.size() == 3 && named[1] == '-' && named[0] < named[2]) std::swap(named[0], named[2]);
        // The tile now has its larger number first, "4-6" having become "6-4". The end is passed
        // as long long so that 4294967296 is not narrowed to 0 before it is checked; a negative
        // result means no such legal move.
        const int found = find(named, end->get<long long>());
        if (found >= 0) return found;
    }
    Count(OutsideFault::Illegal, "the answer " + Excerpt(answer) + " is not one of the legal moves");
    return 0;
}

void OutsidePlayer::Inform(const std::string& line) {
    if (Failed()) return;
    if (!process_.WriteLine(line)) Fail(process_.ExitDescription() + " and no longer reads its input");
}
