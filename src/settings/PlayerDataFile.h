#pragma once

#include <string>

#include "settings/PlayerDataStructure.h"

// Reads and replaces the settings file on disk. Reading never changes the
// file; saving writes a temporary file next to it, flushes it to disk and
// renames it over the old one, so the file on disk is always either the old
// complete record or the new one, whatever happens during a save.
class PlayerDataFile {
public:
    enum class ReadStatus {
        Missing,  // no file at the path: the first start, not an error
        Loaded,
        Failed,  // the file exists but cannot be read or understood
    };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        PlayerDataStructure data;  // meaningful only when Loaded
        std::string error;         // names the path and what was wrong, when Failed
    };

    struct SaveResult {
        bool saved = false;
        std::string error;  // names the path and the step that failed, when not saved
    };

    static ReadResult Read(const std::string& path);
    static SaveResult Save(const std::string& path, const PlayerDataStructure& data);
};
