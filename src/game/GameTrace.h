#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Where a headless run's trace goes: one JSON object per line, in the order
// things happen. A world service; without one nothing is recorded.
class GameTrace {
public:
    explicit GameTrace(std::FILE* out = nullptr) : out_(out) {}
    void Write(const std::string& line) {
        if (out_) {
            std::fputs(line.c_str(), out_);
            std::fputc('\n', out_);
        }
        if (keep_) lines_.push_back(line);
    }
    void KeepLines(bool keep) { keep_ = keep; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::FILE* out_;
    bool keep_ = false;
    std::vector<std::string> lines_;
};
