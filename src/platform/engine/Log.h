#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's log: a plain message, an error, and debug lines (checks that the
// flow ran as wired) that go out only when the log is verbose. Each world has
// its own; by default lines go to standard error, tests read them back (debug
// lines included).
class Log {
public:
    enum class Level { Message, Error, Debug };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(Level, std::string_view)>;

    void Message(std::string_view text) { Write(Level::Message, text); }
    void Error(std::string_view text) { Write(Level::Error, text); }
    void Debug(std::string_view text) { Write(Level::Debug, text); }

    // Replaces where lines go; an empty sink keeps them only in memory.
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void SetEcho(bool echo) { echo_ = echo; }
    // Debug lines reach the sink or standard error only when verbose.
    void SetVerbose(bool verbose) { verbose_ = verbose; }
    // Lines kept in memory are capped so a long arena run stays small.
    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    int ErrorCount() const { return errorCount_; }

private:
    void Write(Level level, std::string_view text);

    Sink sink_;
    bool echo_ = true;
    bool verbose_ = false;
    std::vector<Line> lines_;
    int errorCount_ = 0;
};

}  // namespace engine
