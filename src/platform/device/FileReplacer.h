#pragma once

#include <cstdint>
#include <span>
#include <string>

// Replaces a regular file (or creates it) whole: the bytes go to a temporary file beside it (a unique
// "<path>.tmp-XXXXXX", so the rename stays on one file system and two writers
// cannot write into each other's file), which is flushed, closed and renamed
// over the path. The path therefore holds either the old file or all of the
// new one, whatever happens during the write; a failed write removes its
// temporary and leaves the old file as it was.
//
// The temporary is locked (flock) while it is written, so that the temporary
// of a writer that was killed can be told apart from one being written now:
// only the first has no lock. (Between the close and the rename a cleaner
// could take a live temporary for an abandoned one; that write then fails and
// says so, and the old file stays.)
class FileReplacer {
public:
    // Returns "" or the step that failed and the system's reason, naming the
    // files involved ("cannot write \"x.tmp-a1b2c3\": No space left on device").
    // `durable`: also flush the data and the rename to the disk (fsync), for a
    // file that must survive a power cut.
    static std::string Replace(const std::string& path, std::span<const uint8_t> bytes, bool durable);

    // Removes the temporaries that replacements of `path` left behind when
    // they were killed before their rename. Returns how many were removed.
    static int RemoveAbandonedTemporaries(const std::string& path);
};
