#include "flow/DecisionClock.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double kFirst = 0.05;  // microseconds at the top of bucket 0
}  // namespace

void DecisionTimes::Add(double microseconds) {
    // Bucket 0 holds everything up to kFirst (and anything that is not a
    // number); above it, bucket 1 + 64 * d + s holds kFirst * 2^d * (1 + s/64)
    // up to the next step: d is the ratio's binary exponent, s the top six
    // bits of its mantissa.
    int bucket = 0;
    if (microseconds > kFirst) {
        // memcpy rather than std::bit_cast, which the web build's library lacks.
        const double ratio = microseconds / kFirst;
        uint64_t bits = 0;
        std::memcpy(&bits, &ratio, sizeof bits);
        const int doubling = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
        const int step = static_cast<int>((bits >> (52 - 6)) & (kStepsPerDoubling - 1));
        bucket = std::min(kBuckets - 1, 1 + doubling * kStepsPerDoubling + step);
    }
    ++buckets_[static_cast<size_t>(bucket)];
    ++count_;
}

void DecisionTimes::Merge(const DecisionTimes& other) {
    for (size_t i = 0; i < buckets_.size(); ++i) buckets_[i] += other.buckets_[i];
    count_ += other.count_;
    untimed_ += other.untimed_;
}

double DecisionTimes::Quantile(double p) const {
    if (count_ == 0) return 0;
    const long rank = std::max(1L, static_cast<long>(std::ceil(p * static_cast<double>(count_))));
    long seen = 0;
    size_t i = 0;
    while (i + 1 < buckets_.size() && seen + static_cast<long>(buckets_[i]) < rank) seen += buckets_[i++];
    if (i == 0) return kFirst;
    // The bucket's geometric middle.
    const int doubling = static_cast<int>(i - 1) / kStepsPerDoubling;
    const int step = static_cast<int>(i - 1) % kStepsPerDoubling;
    const double low = std::ldexp(kFirst * (1 + step / double(kStepsPerDoubling)), doubling);
    const double high = std::ldexp(kFirst * (1 + (step + 1) / double(kStepsPerDoubling)), doubling);
    return std::sqrt(low * high);
}
