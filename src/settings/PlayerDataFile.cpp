#include "settings/PlayerDataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "settings/PlayerDataFormat.h"

namespace {

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SystemError(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every way out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now so that a failing close can be reported; returns errno or 0.
    int Close() {
        if (fd_ < 0) return 0;
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Reads at most `limit` bytes; one byte more than that tells a caller the
// file is too large. Returns errno or 0.
int ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out) {
    out.resize(limit);
    size_t total = 0;
    while (total < limit) {
        const ssize_t got = ::read(fd, out.data() + total, limit - total);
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

// Returns errno or 0.
int WriteAll(int fd, const std::vector<uint8_t>& bytes) {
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

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

PlayerDataFile::ReadResult PlayerDataFile::Read(const std::string& path) {
    const auto failed = [&path](const std::string& what) {
        return ReadResult{ReadStatus::Failed, {}, "cannot load settings from " + Quoted(path) + ": " + what};
    };

    // Read-only: loading never needs to write, and a read-only file still loads.
    // Non-blocking so that a pipe or device at the path cannot hang the game.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.Valid()) {
        const int error = errno;
        if (error == ENOENT) return {};
        return failed(SystemError(error));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        const int error = errno;
        return failed(SystemError(error));
    }
    if (!S_ISREG(info.st_mode)) return failed("not a regular file");
    if (static_cast<uintmax_t>(info.st_size) > PlayerDataFormat::kMaxFileSize) {
        return failed("the file is " + std::to_string(info.st_size) + " bytes, more than the " +
                      std::to_string(PlayerDataFormat::kMaxFileSize) + " a settings file can be");
    }

    std::vector<uint8_t> bytes;
    if (const int error = ReadUpTo(file.Get(), PlayerDataFormat::kMaxFileSize + 1, bytes)) {
        return failed(SystemError(error));
    }
    file.Close();

    PlayerDataFormat::ParseResult parsed = PlayerDataFormat::Parse(bytes);
    if (!parsed.data) return failed("not a valid settings file, " + parsed.error);
    return {ReadStatus::Loaded, *parsed.data, {}};
}

PlayerDataFile::SaveResult PlayerDataFile::Save(const std::string& path, const PlayerDataStructure& data) {
    const std::string folder = FolderOf(path);
    const std::vector<uint8_t> bytes = PlayerDataFormat::Serialize(data);

    // A unique name in the same folder, so the rename stays on one file system
    // and two saves at once cannot write into each other's file.
    std::string temporary = path + ".tmp-XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.Valid()) {
        const int error = errno;
        return {false, "cannot save settings to " + Quoted(path) + ": cannot create a file in the folder " +
                           Quoted(folder) + ": " + SystemError(error)};
    }

    const auto failed = [&](const std::string& step, int error) {
        file.Close();
        ::unlink(temporary.c_str());
        return SaveResult{
            false, "cannot save settings to " + Quoted(path) + ": " + step + ": " + SystemError(error)};
    };

    // mkostemp creates the file private to the owner; a settings file is
    // ordinary user data.
    if (::fchmod(file.Get(), 0644) != 0) {
        const int error = errno;
        return failed("cannot set the mode of " + Quoted(temporary), error);
    }
    if (const int error = WriteAll(file.Get(), bytes))
        return failed("cannot write " + Quoted(temporary), error);
    // The data must be on disk before the rename makes it the settings file.
    if (::fsync(file.Get()) != 0) {
        const int error = errno;
        return failed("cannot flush " + Quoted(temporary) + " to disk", error);
    }
    if (const int error = file.Close()) return failed("cannot close " + Quoted(temporary), error);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        return failed("cannot replace the old file with " + Quoted(temporary), error);
    }

    // Makes the rename itself durable. The new file is in place already, so a
    // folder that cannot be flushed does not turn a good save into a failure.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid()) ::fsync(directory.Get());
    return {true, {}};
}
