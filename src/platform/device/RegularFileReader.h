#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a file the program was pointed at, safely: only a regular file, only
// up to a size limit, and without waiting (a pipe or a device at the path is
// refused, not read, so it cannot hang the program or fill its memory).
class RegularFileReader {
public:
    enum class Status {
        Read,
        Missing,     // nothing at the path
        Unreadable,  // it exists but cannot be read: permissions, an I/O error, not a regular file
        TooLarge,    // a regular file larger than the limit; nothing was read
    };

    struct Result {
        Status status = Status::Missing;
        std::vector<uint8_t> bytes;  // when Read
        std::string error;           // what was wrong, without the path, unless Read
    };

    static Result Read(const std::string& path, size_t maxBytes);
};
