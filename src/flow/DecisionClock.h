#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

class PlayerTurnPlayProcessorSO;

// How long computer decisions took, as a histogram of microseconds whose
// buckets split each doubling into 64 (each under 1.6% wide): a percentile
// reads within about 1%, and histograms of several tables add up. A time's
// bucket comes from the bits of its floating-point value, with no logarithm:
// it is taken for every decision of an arena run.
class DecisionTimes {
public:
    // A decision that took this long.
    void Add(double microseconds);
    // A decision that was counted but not timed.
    void AddUntimed() { ++untimed_; }
    void Merge(const DecisionTimes& other);
    // Every decision, timed or not.
    long Count() const { return count_ + untimed_; }
    long Timed() const { return count_; }
    // The p-th quantile (0 < p <= 1) of the timed ones in microseconds; 0
    // without samples.
    double Quantile(double p) const;

private:
    static constexpr int kStepsPerDoubling = 64;
    static constexpr int kDoublings = 37;  // 0.05 us to beyond an hour
    static constexpr int kBuckets = 1 + kDoublings * kStepsPerDoubling;
    std::vector<uint32_t> buckets_ = std::vector<uint32_t>(kBuckets, 0);
    long count_ = 0;  // timed
    long untimed_ = 0;
};

// Times the decisions of computer seats, from the turn processor handing a
// turn to the seat's strategy to the strategy announcing its move (what the
// table then does with it is not counted). A world service: the turn
// processors and the computer strategies use it when the world has one.
// Seats are known by their turn processors; seats 0 and 2 are team 0.
//
// Every decision is counted, but only one in kSampleEvery is timed, picked
// by the clock's own fixed sequence of pseudo-random numbers (never the
// game's): reading the clock twice cost a fast decision a tenth of its time.
// A uniform sample of the decisions gives the percentiles of all of them
// (an arena of a few thousand matches still times tens of thousands).
class DecisionClock {
public:
    static constexpr uint32_t kSampleEvery = 8;

    explicit DecisionClock(const std::array<const PlayerTurnPlayProcessorSO*, 4>& seatProcessors)
        : seats_(seatProcessors) {}

    void Begin(const PlayerTurnPlayProcessorSO* processor) {
        open_ = -1;
        for (int s = 0; s < 4; ++s)
            if (seats_[static_cast<size_t>(s)] == processor) open_ = s;
        timing_ = NextIsSampled();
        if (timing_) start_ = std::chrono::steady_clock::now();
    }
    // The decision is made; a second call, or one without Begin, is ignored.
    void End() {
        if (open_ < 0) return;
        DecisionTimes& team = teams_[static_cast<size_t>(open_ % 2)];
        if (timing_) {
            const auto elapsed = std::chrono::steady_clock::now() - start_;
            team.Add(std::chrono::duration<double, std::micro>(elapsed).count());
        } else {
            team.AddUntimed();
        }
        open_ = -1;
    }
    const DecisionTimes& Team(int team) const { return teams_[static_cast<size_t>(team)]; }

private:
    // A 32-bit xorshift picks one decision in kSampleEvery.
    bool NextIsSampled() {
        sampler_ ^= sampler_ << 13;
        sampler_ ^= sampler_ >> 17;
        sampler_ ^= sampler_ << 5;
        return sampler_ % kSampleEvery == 0;
    }

    std::array<const PlayerTurnPlayProcessorSO*, 4> seats_;
    std::array<DecisionTimes, 2> teams_;
    std::chrono::steady_clock::time_point start_;
    int open_ = -1;
    bool timing_ = false;  // the open decision is one of the sample
    uint32_t sampler_ = 0x9e3779b9u;
};
