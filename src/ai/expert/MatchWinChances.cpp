#include "ai/expert/MatchWinChances.h"

#include <algorithm>
#include <array>

namespace expert {

namespace {
// Points a round gives its winner, in steps of ten (5, 15, ... 115), as
// counted over 833 rounds of expert against hard.
constexpr std::array<double, 12> kRoundPoints = {13, 113, 208, 193, 121, 70, 53, 29, 18, 8, 5, 2};
}  // namespace

MatchWinChances::MatchWinChances(int winningScore) : target_(std::clamp(winningScore, 1, 10'000)) {
    double total = 0;
    for (double n : kRoundPoints) total += n;
    chances_.assign(static_cast<size_t>(target_) * static_cast<size_t>(target_), 0.0);
    auto at = [&](int own, int other) { return Chance(own, other); };
    for (int own = target_ - 1; own >= 0; --own) {
        for (int other = target_ - 1; other >= 0; --other) {
            double value = 0;
            for (size_t k = 0; k < kRoundPoints.size(); ++k) {
                const int points = 5 + 10 * static_cast<int>(k);
                value += kRoundPoints[k] / total * 0.5 * (at(own + points, other) + at(own, other + points));
            }
            chances_[static_cast<size_t>(own * target_ + other)] = value;
        }
    }
}

}  // namespace expert
