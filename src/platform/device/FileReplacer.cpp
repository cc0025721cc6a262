#include "platform/device/FileReplacer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/device/FileDescriptor.h"

namespace {

constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kUniqueLength = 6;  // the XXXXXX of mkostemp

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Failure(const std::string& step, int error) { return step + ": " + std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Returns errno or 0.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + total, bytes.size() - total);
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        total += static_cast<size_t>(put);
    }
    return 0;
}

bool IsTemporaryName(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + kTemporaryMark;
    return name.size() == prefix.size() + kUniqueLength && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string FileReplacer::Replace(const std::string& path, std::span<const uint8_t> bytes, bool durable) {
    const std::string folder = FolderOf(path);
    // A device, pipe or folder at the path is not a file to replace: renaming
    // over it would take away /dev/full from everyone, say.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return "cannot replace " + Quoted(path) + ": not a regular file";
    std::string temporary = path + kTemporaryMark + std::string(kUniqueLength, 'X');
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.Valid()) return Failure("cannot create a file in the folder " + Quoted(folder), errno);

    const auto failed = [&](const std::string& step, int error) {
        file.Close();
        ::unlink(temporary.c_str());
        return Failure(step, error);
    };

    // Held until the descriptor closes: a temporary without it is abandoned.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return failed("cannot lock " + Quoted(temporary), errno);
    // mkostemp creates the file private to the owner; these are ordinary user files.
    if (::fchmod(file.Get(), 0644) != 0) return failed("cannot set the mode of " + Quoted(temporary), errno);
    if (const int error = WriteAll(file.Get(), bytes)) return failed("cannot write " + Quoted(temporary), error);
    // The data must be on disk before the rename makes it the file.
    if (durable && ::fsync(file.Get()) != 0) return failed("cannot flush " + Quoted(temporary) + " to disk", errno);
    // Some file systems report a failed write only at the close.
    if (const int error = file.Close()) return failed("cannot close " + Quoted(temporary), error);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return failed("cannot replace the old file with " + Quoted(temporary), errno);

    // Makes the rename itself durable. The new file is in place already, so a
    // folder that cannot be flushed does not turn a good replacement into a failure.
    if (durable) {
        FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (directory.Valid()) ::fsync(directory.Get());
    }
    return "";
}

int FileReplacer::RemoveAbandonedTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string fileName = std::filesystem::path(path).filename().string();
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name, fileName)) continue;
        const std::string candidate = folder + "/" + name;
        FileDescriptor file(::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat info {};
        if (!file.Valid() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A writer that is alive holds the lock; the lock of a killed one went with it.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlink(candidate.c_str()) == 0) ++removed;
    }
    ::closedir(listing);
    return removed;
}
