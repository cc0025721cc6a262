/*
 * Keeps frame durations in a ring and summarises them as JSON.
 */
#include "web/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace web {

// The 121st duration overwrites slot 0, the oldest.
void FrameTimes::Add(double milliseconds) { times_[count_++ % kKept] = milliseconds; }

std::string FrameTimes::Json() const {
    std::vector<double> kept(times_.begin(), times_.begin() + static_cast<long>(std::min(count_, kKept)));
    if (kept.empty()) return "{\"frames\":0}";
    std::sort(kept.begin(), kept.end());
    // Rounds the rank down: with 120 kept, p95 reads index 113 of the sorted copy. "frames" counts
    // every Add since Clear.
    const auto at = [&](double q) { return kept[static_cast<size_t>(q * static_cast<double>(kept.size() - 1))]; };
    char text[160];
    std::snprintf(text, sizeof text, "{\"frames\":%zu,\"median\":%.3f,\"p95\":%.3f,\"max\":%.3f}", count_, at(0.5),
                  at(0.95), kept.back());
    return text;
}

}  // namespace web
