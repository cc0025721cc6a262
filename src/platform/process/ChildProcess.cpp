/*
 * Runs another program with its standard input and output on pipes and talks to it line by line.
 * Start forks and execs, and learns through a third pipe whether the exec worked. WriteLine and
 * ReadLine then use the two remaining pipes, with unfinished input kept in buffer_ between calls.
 * Reap collects the exit status for Stop and ExitDescription. Running children also stand in a
 * process-wide table, from which they are killed at exit or on a handled signal.
 */
#include "platform/process/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

namespace engine {

namespace {

// Every running child, so that an interrupted or exiting game can end them
// all. Slots are plain atomics: the signal handler only reads them.
constexpr size_t kMaxChildren = 256;
// A slot holding 0 is free.
std::array<std::atomic<pid_t>, kMaxChildren> gChildren{};
std::array<struct sigaction, 3> gPrevious{};
constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};

void KillAll() {
    for (auto& slot : gChildren) {
        const pid_t pid = slot.load();
        if (pid > 0) kill(pid, SIGKILL);
    }
}

// Kills the children first, then goes by the handler that InstallCleanup found: a plain handler is
// called, an ignored signal stays without further effect, and anything else gets the default
// action.
void OnSignal(int signal) {
    KillAll();
    for (size_t i = 0; i < 3; ++i) {
        if (kSignals[i] != signal) continue;
        const struct sigaction& previous = gPrevious[i];
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);  // the game's own handler (the window's quit) goes on working
            return;
        }
        if (previous.sa_handler == SIG_IGN) return;
    }
    // The signal is blocked while its handler runs, so the raised one takes effect when OnSignal
    // returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Must run once only: a second pass would store OnSignal as its own predecessor, and OnSignal
// would then call itself without end.
void InstallCleanup() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit(KillAll);
        for (size_t i = 0; i < 3; ++i) {
            struct sigaction action {};
            action.sa_handler = OnSignal;
            sigemptyset(&action.sa_mask);
            sigaction(kSignals[i], &action, &gPrevious[i]);
        }
    });
}

void Remember(pid_t pid) {
    for (auto& slot : gChildren) {
        pid_t empty = 0;
        // The exchange succeeds only on a free slot, so two threads cannot claim the same one.
        if (slot.compare_exchange_strong(empty, pid)) return;
    }
}

void Forget(pid_t pid) {
    for (auto& slot : gChildren) {
        pid_t expected = pid;
        if (slot.compare_exchange_strong(expected, 0)) return;
    }
}

// Writes all of `data`; a reader that has gone gives EPIPE, not a SIGPIPE
// that would end the game: the signal is blocked around the write and a
// pending one is taken back.
bool WriteAll(int fd, const char* data, size_t size) {
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool ok = true;
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        // Interrupted before anything was written, so the same bytes are tried again; a partial
        // write instead moves `data` forward below.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    if (!ok && errno == EPIPE) {
        const struct timespec zero {};
        // The zero timeout makes this return at once when no signal is pending. It has to come
        // before the old mask is restored, which would deliver the signal.
        while (sigtimedwait(&pipeSignal, nullptr, &zero) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

}  // namespace

// Splits at spaces only, without quoting: "a  b " gives "a" and "b", and a path containing a space
// becomes two words.
std::vector<std::string> ChildProcess::SplitCommand(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    for (char c : command) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Ends any earlier child first. The members are set only once the exec has succeeded, so after a
// failure the object has no child.
bool ChildProcess::Start(const std::vector<std::string>& argv, std::string& error) {
    Stop();
    if (argv.empty() || argv[0].empty()) {
        error = "no program named";
        return false;
    }
    InstallCleanup();
    // Everything the child needs is made before fork: after it only
    // async-signal-safe calls are made.
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const pid_t parent = getpid();

    int in[2], out[2], report[2];
    // Close-on-exec keeps these ends out of other children; a stray copy of in[1] would stop this
    // child from seeing its input close.
    if (pipe2(in, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        close(in[0]);
        close(in[1]);
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("cannot start \"") + argv[0] + "\": " + std::strerror(errno);
        for (int fd : {in[0], in[1], out[0], out[1], report[0], report[1]}) close(fd);
        return false;
    }
    if (pid == 0) {
#if defined(__linux__)
        // The child dies with the game, even when the game is killed outright.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        // If the game died before prctl took effect, no death signal would come; a changed parent
        // pid reveals that.
        if (getppid() != parent) _exit(127);
        // Until exec the child has a copy of OnSignal and of the table, so a signal here would
        // kill its siblings. Ignored signals would also stay ignored across exec.
        for (int s : kSignals) std::signal(s, SIG_DFL);
        // The copies made by dup2 do not carry close-on-exec, so they outlive the exec while the
        // originals close.
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execvp(args[0], args.data());
        const int failure = errno;
        (void)!write(report[1], &failure, sizeof failure);
        // _exit skips the atexit handlers, among them KillAll, which would kill the game's other
        // children.
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // While the parent held this end open, the read below would never see the end of the pipe.
    close(report[1]);
    int failure = 0;
    ssize_t got;
    // Waits for the exec's outcome: success closes the child's end and gives 0 bytes, failure
    // delivers its errno.
    do got = read(report[0], &failure, sizeof failure);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        close(in[1]);
        close(out[0]);
        // Collects the failed child, which would otherwise stay a zombie.
        waitpid(pid, nullptr, 0);
        error = std::string("cannot start \"") + argv[0] + "\": " + std::strerror(failure);
        return false;
    }
    pid_ = pid;
    toChild_ = in[1];
    fromChild_ = out[0];
    buffer_.clear();
    skipping_ = false;
    reaped_ = false;
    status_ = 0;
    Remember(pid);
    return true;
}

bool ChildProcess::WriteLine(const std::string& line) {
    if (toChild_ < 0) return false;
    std::string data = line;
    data += '\n';
    return WriteAll(toChild_, data.data(), data.size());
}

// The timeout covers the whole call, not each read. A complete line already in the buffer is
// returned even with a timeout of 0.
ChildProcess::Read ChildProcess::ReadLine(std::string& line, int timeoutMs, size_t maxLength) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const size_t newline = buffer_.find('\n');
        if (newline != std::string::npos) {
            const bool wasSkipping = skipping_;
            skipping_ = false;
            // This newline ends a line whose start was already dropped, so the remainder is
            // discarded and the refusal reported once.
            if (wasSkipping) {
                buffer_.erase(0, newline + 1);
                return Read::TooLong;
            }
            line = buffer_.substr(0, newline);
            buffer_.erase(0, newline + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > maxLength) return Read::TooLong;
            return Read::Line;
        }
        // No newline yet and already over the limit: dropping the text bounds the memory a child
        // can use up by never ending its line.
        if (buffer_.size() > maxLength) {
            skipping_ = true;  // keep reading until the newline, then refuse
            buffer_.clear();
        }
        if (fromChild_ < 0) return Read::Closed;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Read::Timeout;
        struct pollfd waiting {
            fromChild_, POLLIN, 0
        };
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return Read::Timeout;
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fromChild_);
            fromChild_ = -1;
            return Read::Closed;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

// Drops what has been buffered and what waits in the pipe, without blocking, so that old output is
// not read as the next answer.
void ChildProcess::DiscardPending() {
    buffer_.clear();
    skipping_ = false;
    if (fromChild_ < 0) return;
    for (;;) {
        struct pollfd waiting {
            fromChild_, POLLIN, 0
        };
        if (poll(&waiting, 1, 0) <= 0) return;
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0) {
            close(fromChild_);
            fromChild_ = -1;
            return;
        }
    }
}

// Returns true once there is no child left to wait for. With `wait` false it only polls, and
// waitpid gives 0 while the child still runs.
bool ChildProcess::Reap(bool wait) {
    if (pid_ <= 0 || reaped_) return true;
    int status = 0;
    pid_t done;
    do done = waitpid(pid_, &status, wait ? 0 : WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == pid_ || done < 0) {
        status_ = status;
        reaped_ = true;
        // After waitpid the system may reuse the pid, so it must leave the table before KillAll
        // could hit an unrelated process.
        Forget(pid_);
        return true;
    }
    return false;
}

// Closes the input, allows about 20 * 5 = 100 ms for a voluntary exit, then kills and waits.
// status_ and reaped_ are kept, so ExitDescription still works afterwards.
void ChildProcess::Stop() {
    if (toChild_ >= 0) close(toChild_);
    toChild_ = -1;
    if (pid_ > 0 && !reaped_) {
        // A well-behaved program exits once its input is closed.
        for (int i = 0; i < 20 && !Reap(false); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!reaped_) {
            kill(pid_, SIGKILL);
            Reap(true);
        }
    }
    if (fromChild_ >= 0) close(fromChild_);
    fromChild_ = -1;
    pid_ = -1;
}

// Waits up to about 40 * 5 = 200 ms; a child still running after that is described as no longer
// answering, but is not killed here.
std::string ChildProcess::ExitDescription() {
    if (pid_ > 0 && !reaped_) {
        // Closed output usually means it is exiting: give it a moment.
        for (int i = 0; i < 40 && !Reap(false); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!reaped_) return "stopped answering";
    if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_)) return std::string("was killed by signal ") + strsignal(WTERMSIG(status_));
    return "ended";
}

}  // namespace engine
