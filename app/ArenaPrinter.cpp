#include "ArenaPrinter.h"

#include <string>

#include "ArenaSummary.h"

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

char TeamLetter(size_t team) { return team ? 'B' : 'A'; }

}  // namespace

void ArenaPrinter::PrintJson(const ArenaSummary& s) const {
    std::fprintf(out_,
                 "{\"matches\":%ld,\"seed\":%llu,\"threads\":%d,\"rounds\":%ld,\"seconds\":%.3f,"
                 "\"rounds_per_second\":%.1f,\"average_rounds_per_match\":%.4f,\"teams\":[",
                 s.matches, static_cast<unsigned long long>(s.firstSeed), s.threads, s.rounds, s.seconds,
                 s.roundsPerSecond, s.roundsPerMatch);
    for (size_t t = 0; t < 2; ++t) {
        const ArenaSummary::Team& team = s.teams[t];
        std::fprintf(out_,
                     "%s{\"team\":\"%c\",\"name\":%s,\"wins\":%ld,\"win_rate\":%.6f,\"ci95_low\":%.6f,"
                     "\"ci95_high\":%.6f",
                     t ? "," : "", TeamLetter(t), JsonString(team.name).c_str(), team.wins, team.winRate,
                     team.intervalLow, team.intervalHigh);
        std::fprintf(out_, ",\"decisions\":%ld,\"decision_us\":{\"p50\":%.2f,\"p99\":%.2f}", team.decisions,
                     team.decisionP50, team.decisionP99);
        if (team.outside) {
            std::fprintf(out_, ",\"faults\":{");
            for (int k = 0; k < kOutsideFaultKinds; ++k)
                std::fprintf(out_, "%s\"%s\":%ld", k ? "," : "", OutsideFaultName(static_cast<OutsideFault>(k)),
                             team.faults[static_cast<size_t>(k)]);
            std::fprintf(out_, "}");
        }
        std::fprintf(out_, "}");
    }
    std::fprintf(out_,
                 "],\"capicua_rate\":%.6f,\"locked_rate\":%.6f,\"bonus_rates\":{\"opening_pass\":%.6f,"
                 "\"all_pass\":%.6f,\"capicua\":%.6f},\"unfinished\":%ld}\n",
                 s.capicuaRate, s.lockedRate, s.openingPassRate, s.allPassRate, s.capicuaBonusRate, s.unfinished);
}

void ArenaPrinter::PrintTable(const ArenaSummary& s) const {
    std::fprintf(out_, "Arena: %ld matches (seeds %llu to %llu) on %d table(s) in %.2f s\n", s.matches,
                 static_cast<unsigned long long>(s.firstSeed), static_cast<unsigned long long>(s.lastSeed), s.threads,
                 s.seconds);
    std::fprintf(out_, "%-5s %-12s %8s %9s   %s\n", "team", "player", "wins", "win rate", "95% interval");
    for (size_t t = 0; t < 2; ++t) {
        const ArenaSummary::Team& team = s.teams[t];
        std::fprintf(out_, "%-5c %-12s %8ld %8.2f%%   %.2f%% to %.2f%%\n", TeamLetter(t), team.name.c_str(), team.wins,
                     100 * team.winRate, 100 * team.intervalLow, 100 * team.intervalHigh);
    }
    std::fprintf(out_, "rounds: %ld (%.2f per match), %.0f rounds per second\n", s.rounds, s.roundsPerMatch,
                 s.roundsPerSecond);
    std::fprintf(out_, "round ends: capicua %.2f%%, locked %.2f%% of rounds\n", 100 * s.capicuaRate,
                 100 * s.lockedRate);
    std::fprintf(out_, "bonuses per round: opening pass %.2f%%, all pass %.2f%%, capicua %.2f%%\n",
                 100 * s.openingPassRate, 100 * s.allPassRate, 100 * s.capicuaBonusRate);
    for (size_t t = 0; t < 2; ++t)
        std::fprintf(out_, "team %c decisions: %ld, %.1f us median, %.1f us at p99\n", TeamLetter(t),
                     s.teams[t].decisions, s.teams[t].decisionP50, s.teams[t].decisionP99);
    if (s.unfinished) std::fprintf(out_, "unfinished matches: %ld\n", s.unfinished);
    for (size_t t = 0; t < 2; ++t)
        if (s.teams[t].faultTotal > 0)
            std::fprintf(out_, "team %c outside player faults: %ld timeout, %ld not JSON, %ld illegal\n", TeamLetter(t),
                         s.teams[t].faults[0], s.teams[t].faults[1], s.teams[t].faults[2]);
}
