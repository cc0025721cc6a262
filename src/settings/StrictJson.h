#pragma once

#include "platform/engine/ConfigLoader.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Reads our configuration texts: JSON with comments allowed, where a key
// written twice in one object is an error, within the limits of
// engine::ConfigLimits (the same reader as the configuration loader's).
class StrictJson {
public:
    // Fills `out` and returns true when the text is valid; otherwise appends
    // errors naming `file`, the JSON pointer and what was expected, and
    // returns false.
    static bool Parse(const std::string& file, std::string_view text, nlohmann::json& out,
                      std::vector<engine::ConfigError>& errors);

    // Reads the file (a regular file within the size limit) and parses it as
    // above; errors name the file by its path.
    static bool ReadFile(const std::filesystem::path& path, nlohmann::json& out,
                         std::vector<engine::ConfigError>& errors);

    // One JSON-pointer reference token for an object key: "~" becomes "~0",
    // "/" becomes "~1".
    static std::string PointerToken(std::string_view key);

    // A value for an error message: "an object", "the string \"x\"", ...
    static std::string Describe(const nlohmann::json& value);
};
