#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/TypeRegistry.h"

// Bounds of the configured numbers that drive the game's work, checked at
// load, each far from what a real game uses.
inline constexpr engine::Range kPips{0, 6};         // the numbers of the double-six set
inline constexpr engine::Range kSeatCount{1, 4};    // seats at the table
inline constexpr engine::Range kPoints{0, 100000};  // points of a bonus, a start or a winning score

// A team's score never leaves this range, so that a score and the difference
// of two scores always fit an int.
inline constexpr int kScoreLimit = 1'000'000'000;

// `score + points`, held within ±kScoreLimit instead of overflowing.
inline int AddToScore(int score, int points) {
    const int64_t sum = static_cast<int64_t>(score) + points;
    return static_cast<int>(std::clamp<int64_t>(sum, -kScoreLimit, kScoreLimit));
}
