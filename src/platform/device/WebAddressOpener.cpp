/*
 * Checks a web address and hands it to a separate program, reporting whether that program could be
 * started. Callers get an opener from Of, which installs a headless one in the world when it finds
 * none, so the next call finds it there. Both openers ask IsOpenable first, so a refused address
 * never reaches the fork.
 */
#include "platform/device/WebAddressOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include "platform/engine/World.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool WebAddressOpener::IsOpenable(std::string_view address) {
    size_t rest = 0;
    if (StartsWithNoCase(address, "https://"))
        rest = 8;
    else if (StartsWithNoCase(address, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= address.size() || address[rest] == '/') return false;  // no host
    for (char ch : address) {
        // Where plain char is signed, bytes from 0x80 up are negative and would be refused as
        // control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

WebAddressOpener& WebAddressOpener::Of(World& world) {
    if (WebAddressOpener* installed = world.Service<WebAddressOpener>()) return *installed;
    auto headless = std::make_shared<HeadlessWebAddressOpener>();
    world.SetService<WebAddressOpener>(headless);
    return *headless;
}

void WebAddressOpener::Install(World& world, std::shared_ptr<WebAddressOpener> opener) {
    world.SetService<WebAddressOpener>(std::move(opener));
}

WebAddressOpener::Result HeadlessWebAddressOpener::Open(const std::string& address) {
    return IsOpenable(address) ? Result::Failed : Result::Refused;
}

WebAddressOpener::Result DesktopWebAddressOpener::Open(const std::string& address) {
    if (!IsOpenable(address)) return Result::Refused;

    // Everything the children need is prepared before fork: after it only
    // async-signal-safe calls are made.
    std::string program = program_, argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};

    // The grandchild reports a failed exec through a pipe that a successful
    // exec closes; the child exits at once, so no zombie is left behind.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return Result::Failed;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return Result::Failed;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            close(report[0]);
            setsid();
            execvp(argv[0], argv);
            const int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent's own write end must go first, or the read below would never see the end of the
    // pipe and would block.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    const bool childOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // A failed second fork also leaves the pipe empty, so got == 0 is not enough alone: the
    // child's exit status 1 marks that case.
    return childOk && got == 0 ? Result::Opened : Result::Failed;
}

}  // namespace engine
