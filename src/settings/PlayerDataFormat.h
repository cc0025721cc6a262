#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/PlayerDataStructure.h"

// The settings file's bytes: one PlayerDataStructure as a .NET binary
// serialisation stream (MS-NRBF) of exactly five records: stream header,
// library, class with members and types, the five values, message end.
//
// The writer always produces the same bytes for the same values. The reader
// accepts any library name and members in any order (they are matched by
// name), and rejects everything else it does not fully understand: other
// records, other member names or types, values other than 0 and 1, trailing
// bytes. It never reads outside the given bytes and allocates nothing that
// depends on the input beyond the error text.
class PlayerDataFormat {
public:
    // Names the code module that holds the record class; written by us, never
    // checked when reading.
    static constexpr std::string_view kLibraryName = "Dominoes, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kClassName = "GameProject.PlayerDataStructure";
    // Our own file is a few hundred bytes; anything larger is not a settings file.
    static constexpr std::size_t kMaxFileSize = 64 * 1024;

    struct ParseResult {
        std::optional<PlayerDataStructure> data;  // set when the bytes were understood
        std::string error;                        // what was wrong and at which byte, otherwise
    };

    static std::vector<uint8_t> Serialize(const PlayerDataStructure& data);
    static ParseResult Parse(std::span<const uint8_t> bytes);
};
