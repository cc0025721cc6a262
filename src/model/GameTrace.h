#pragma once

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

// Where a headless run's trace goes: one JSON object per line, in the order
// things happen. A world service; without one nothing is recorded. The first
// write that fails is remembered and ends the writing, so that the file keeps
// whole lines up to what the device took; whoever opened the file reports it.
class GameTrace {
public:
    explicit GameTrace(std::FILE* out = nullptr) : out_(out) {}
    void Write(const std::string& line) {
        if (muted_) return;
        if (out_ && writeError_ == 0 && (std::fputs(line.c_str(), out_) < 0 || std::fputc('\n', out_) == EOF))
            writeError_ = errno != 0 ? errno : EIO;
        if (keep_) lines_.push_back(line);
    }
    void KeepLines(bool keep) { keep_ = keep; }
    // While muted nothing is written or kept (a saved match being replayed).
    void SetMuted(bool muted) { muted_ = muted; }
    const std::vector<std::string>& Lines() const { return lines_; }
    // errno of the first write that failed; 0 while every write succeeded.
    int WriteError() const { return writeError_; }

private:
    std::FILE* out_;
    int writeError_ = 0;
    bool keep_ = false;
    bool muted_ = false;
    std::vector<std::string> lines_;
};
