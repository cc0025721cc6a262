#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace web {

// The durations of the latest frames, in milliseconds of work (events,
// step and drawing; not the browser's wait for the next frame).
class FrameTimes {
public:
    void Add(double milliseconds);
    void Clear() { count_ = 0; }
    // {"frames":N,"median":ms,"p95":ms,"max":ms} over the kept frames.
    std::string Json() const;

private:
    static constexpr size_t kKept = 120;
    std::array<double, kKept> times_{};
    size_t count_ = 0;  // frames ever added
};

}  // namespace web
