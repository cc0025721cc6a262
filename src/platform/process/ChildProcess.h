#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

// A program started directly (never through a shell) with its standard input
// and output on pipes, spoken to a line at a time. Its standard error is the
// game's. The child is ended when this object goes, when the game exits or is
// interrupted (SIGINT, SIGTERM, SIGHUP), and by the kernel if the game dies.
class ChildProcess {
public:
    enum class Read { Line, Timeout, Closed, TooLong };

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // Starts argv[0] (looked up on PATH when it holds no '/') with argv.
    // False with `error` set when it could not be started.
    bool Start(const std::vector<std::string>& argv, std::string& error);
    bool Running() const { return pid_ > 0; }

    // Writes `line` and a newline. False when the program no longer reads.
    bool WriteLine(const std::string& line);
    // Waits at most `timeoutMs` for one whole line (without its newline).
    // A line longer than `maxLength` is refused; what follows it up to the
    // next newline is skipped.
    Read ReadLine(std::string& line, int timeoutMs, size_t maxLength = 64 * 1024);
    // Drops a late answer left in the pipe from an earlier question.
    void DiscardPending();

    // Closes its input, gives it a moment to exit, then kills it.
    void Stop();
    // After Closed or Stop: how it ended, e.g. "exited with status 3".
    std::string ExitDescription();

    // Splits a command on spaces (no quoting, no shell), dropping empty words.
    static std::vector<std::string> SplitCommand(const std::string& command);

private:
    bool Reap(bool wait);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
    bool skipping_ = false;
    int status_ = 0;
    bool reaped_ = false;
};

}  // namespace engine
