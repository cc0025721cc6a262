/*
 * Connects the settings record to its file: Read fetches the bytes and has PlayerDataFormat decode
 * them, and Save encodes a record and replaces the file. Read's status tells the caller what a
 * save may do next. Save does not look at what it replaces, so after Damaged the caller must run
 * KeepDamaged first, and after Unreadable it must not save.
 */
#include "settings/PlayerDataFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/device/FileReplacer.h"
#include "platform/device/RegularFileReader.h"
#include "settings/PlayerDataFormat.h"

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

PlayerDataFile::ReadResult PlayerDataFile::Read(const std::string& path) {
    const auto failed = [&path](ReadStatus status, const std::string& what) {
        return ReadResult{status, {}, "cannot load settings from " + Quoted(path) + ": " + what};
    };
    RegularFileReader::Result file = RegularFileReader::Read(path, PlayerDataFormat::kMaxFileSize);
    switch (file.status) {
        // The default ReadResult already has the status Missing and no error.
        case RegularFileReader::Status::Missing: return {};
        case RegularFileReader::Status::Unreadable: return failed(ReadStatus::Unreadable, file.error);
        // An oversized file counts as damaged, not unreadable, so it can be moved aside and
        // replaced instead of blocking saves for good.
        case RegularFileReader::Status::TooLarge:
            return failed(ReadStatus::Damaged, file.error + " for a settings file");
        case RegularFileReader::Status::Read: break;
    }
    PlayerDataFormat::ParseResult parsed = PlayerDataFormat::Parse(file.bytes);
    if (!parsed.data) return failed(ReadStatus::Damaged, "not a valid settings file, " + parsed.error);
    return {ReadStatus::Loaded, *parsed.data, {}};
}

PlayerDataFile::SaveResult PlayerDataFile::Save(const std::string& path, const PlayerDataStructure& data) {
    // Whatever a save that was killed before its rename left beside the file.
    FileReplacer::RemoveAbandonedTemporaries(path);
    const std::vector<uint8_t> bytes = PlayerDataFormat::Serialize(data);
    if (std::string error = FileReplacer::Replace(path, bytes, true); !error.empty())
        return {false, "cannot save settings to " + Quoted(path) + ": " + error};
    return {true, {}};
}

std::string PlayerDataFile::KeepDamaged(const std::string& path) {
    const std::string kept = path + kDamagedSuffix;
    // rename moves the file in one step, without copying its content.
    if (::rename(path.c_str(), kept.c_str()) == 0) return "";
    // errno is copied at once because later library calls, such as those building the message, may
    // change it.
    const int error = errno;
    // Gone already (another save moved it): nothing is left to keep.
    if (error == ENOENT) return "";
    return "cannot keep the damaged settings file " + Quoted(path) + " as " + Quoted(kept) + ": " +
           std::strerror(error);
}
