#include "flow/DecisionClock.h"

#include <cmath>

namespace {
constexpr double kFirst = 0.05;  // microseconds at the top of bucket 0
const double kLogStep = std::log(1.02);
}  // namespace

void DecisionTimes::Add(double microseconds) {
    int bucket = 0;
    if (microseconds > kFirst) bucket = static_cast<int>(std::ceil(std::log(microseconds / kFirst) / kLogStep));
    if (bucket >= kBuckets) bucket = kBuckets - 1;
    ++buckets_[static_cast<size_t>(bucket)];
    ++count_;
}

void DecisionTimes::Merge(const DecisionTimes& other) {
    for (size_t i = 0; i < buckets_.size(); ++i) buckets_[i] += other.buckets_[i];
    count_ += other.count_;
}

double DecisionTimes::Quantile(double p) const {
    if (count_ == 0) return 0;
    const long rank = std::max(1L, static_cast<long>(std::ceil(p * static_cast<double>(count_))));
    long seen = 0;
    for (size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        // The bucket's geometric middle: its bounds are kFirst * 1.02^(i-1) and kFirst * 1.02^i.
        if (seen >= rank) return i == 0 ? kFirst : kFirst * std::exp((static_cast<double>(i) - 0.5) * kLogStep);
    }
    return kFirst * std::exp((kBuckets - 0.5) * kLogStep);
}
