#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's log: two levels, a plain message and an error. Each world has its
// own; by default lines go to standard error, tests read them back.
class Log {
public:
    enum class Level { Message, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(Level, std::string_view)>;

    void Message(std::string_view text) { Write(Level::Message, text); }
    void Error(std::string_view text) { Write(Level::Error, text); }

    // Replaces where lines go; an empty sink keeps them only in memory.
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void SetEcho(bool echo) { echo_ = echo; }
    // Lines kept in memory are capped so a long arena run stays small.
    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    int ErrorCount() const { return errorCount_; }

private:
    void Write(Level level, std::string_view text);

    Sink sink_;
    bool echo_ = true;
    std::vector<Line> lines_;
    int errorCount_ = 0;
};

}  // namespace engine
