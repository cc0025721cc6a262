#include "platform/device/RegularFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/device/FileDescriptor.h"

namespace {

// Reads at most `limit` bytes; returns errno or 0. The buffer starts at
// `expected` bytes and grows only if the file holds more: most files are far
// below the limit, and filling a limit-sized buffer for each cost more than
// reading it.
int ReadUpTo(int fd, size_t limit, size_t expected, std::vector<uint8_t>& out) {
    out.resize(std::min(limit, std::max<size_t>(expected, 1)));
    size_t total = 0;
    while (total < limit) {
        if (total == out.size()) out.resize(std::min(limit, out.size() * 2));
        const ssize_t got = ::read(fd, out.data() + total, out.size() - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    out.resize(total);
    return 0;
}

}  // namespace

RegularFileReader::Result RegularFileReader::Read(const std::string& path, size_t maxBytes) {
    const auto unreadable = [](const std::string& what) { return Result{Status::Unreadable, {}, what}; };
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.Valid()) {
        const int error = errno;
        if (error == ENOENT) return {Status::Missing, {}, std::strerror(error)};
        return unreadable(std::strerror(error));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return unreadable(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return unreadable("a folder, not a regular file");
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    if (static_cast<uintmax_t>(info.st_size) > maxBytes)
        return {Status::TooLarge,
                {},
                "the file is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                    std::to_string(maxBytes)};
    Result result{Status::Read, {}, {}};
    // One byte past the limit tells a file that grew since the size was taken.
    const size_t expected = static_cast<size_t>(info.st_size) + 1;
    if (const int error = ReadUpTo(file.Get(), maxBytes + 1, expected, result.bytes))
        return unreadable(std::strerror(error));
    if (result.bytes.size() > maxBytes)
        return {Status::TooLarge, {}, "the file grew past the limit of " + std::to_string(maxBytes) + " bytes"};
    return result;
}
