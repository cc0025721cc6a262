#include "ArenaProgressBar.h"

#include <cstdio>
#include <string>

ArenaProgressBar::ArenaProgressBar(const std::atomic<long>& done, long total,
                                   std::chrono::steady_clock::time_point start)
    : done_(done), total_(total), start_(start) {
    thread_ = std::thread([this] {
        while (!finished_) {
            Draw(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
}

ArenaProgressBar::~ArenaProgressBar() {
    finished_ = true;
    if (thread_.joinable()) thread_.join();
}

void ArenaProgressBar::Finish(double seconds) {
    finished_ = true;
    if (!thread_.joinable()) return;
    thread_.join();
    Draw(seconds);
    std::fprintf(stderr, "\n");
}

void ArenaProgressBar::Draw(double seconds) const {
    const int width = 40;
    const long done = done_;
    const int filled = total_ > 0 ? static_cast<int>(width * done / total_) : width;
    std::fprintf(stderr, "\r[%s%s] %ld/%ld matches, %.1f s", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), '.').c_str(), done, total_, seconds);
    std::fflush(stderr);
}
