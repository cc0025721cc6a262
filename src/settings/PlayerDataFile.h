#pragma once

#include <string>

#include "settings/PlayerDataStructure.h"

// Reads and replaces the settings file on disk. Reading never changes the
// file; saving writes a temporary file next to it, flushes it to disk and
// renames it over the old one, so the file on disk is always either the old
// complete record or the new one, whatever happens during a save. A save first
// removes the temporaries of saves that were killed before their rename.
class PlayerDataFile {
public:
    enum class ReadStatus {
        Missing,  // no file at the path: the first start, not an error
        Loaded,
        // The file exists but cannot be read (permissions, an I/O error, not a
        // regular file): it may hold good settings, so it must not be replaced.
        Unreadable,
        // The file was read but holds no settings record (or is far too large
        // to be one): a save may replace it once it is kept (KeepDamaged).
        Damaged,
    };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        PlayerDataStructure data;  // meaningful only when Loaded
        std::string error;         // names the path and what was wrong, when Unreadable or Damaged
    };

    // Where KeepDamaged puts a damaged file: beside it, with this added.
    static constexpr const char* kDamagedSuffix = ".damaged";

    struct SaveResult {
        bool saved = false;
        std::string error;  // names the path and the step that failed, when not saved
    };

    static ReadResult Read(const std::string& path);
    static SaveResult Save(const std::string& path, const PlayerDataStructure& data);
    // Moves a damaged file aside to "<path>.damaged" (replacing an older one
    // kept there), so that a save does not destroy it. Returns "" or the error.
    static std::string KeepDamaged(const std::string& path);
};
