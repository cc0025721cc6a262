#pragma once

#include <atomic>
#include <chrono>
#include <thread>

// The arena's progress on the terminal: a bar of the matches done, redrawn
// on standard error ten times a second from a thread of its own while the
// tables play, and once more, complete, when they are done.
class ArenaProgressBar {
public:
    ArenaProgressBar(const std::atomic<long>& done, long total, std::chrono::steady_clock::time_point start);
    ~ArenaProgressBar();
    ArenaProgressBar(const ArenaProgressBar&) = delete;
    ArenaProgressBar& operator=(const ArenaProgressBar&) = delete;

    // Stops redrawing and draws the final line, `seconds` after the start.
    void Finish(double seconds);

private:
    void Draw(double seconds) const;

    const std::atomic<long>& done_;
    const long total_;
    const std::chrono::steady_clock::time_point start_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
