#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ConfigLoader.h"

namespace engine {

// What one configuration text may hold. Each limit is far above what the
// shipped files use (the largest is 41 KB, nests 14 levels and its longest
// string has 215 bytes), and each keeps the loader's work, its recursion and
// its messages small whatever a file holds.
struct ConfigLimits {
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // Arrays and objects open at once. Everything that walks a parsed
    // document (the loader, the JSON library's serializer and copies) recurses
    // once per level, so this also bounds their stack.
    static constexpr int kMaxDepth = 64;
    // Bytes of one string value or key.
    static constexpr size_t kMaxStringBytes = 16 << 10;
    // Characters of a value or key quoted in a message.
    static constexpr size_t kExcerptChars = 40;
    // JSON values that template instances copy into scenes, over all files:
    // a small file must not place a large template a million times. The
    // shipped scenes place about 1300.
    static constexpr size_t kMaxPlacedValues = 1 << 18;
};

// Parses configuration text: JSON with comments, within ConfigLimits, where a
// key written twice in one object is an error (the plain parse keeps the last
// one without a word). On failure appends errors naming `file`, the JSON
// pointer or line, and what was expected, and returns false.
bool ParseConfigText(const std::string& file, std::string_view text, nlohmann::json& out,
                     std::vector<ConfigError>& errors);

// True when `text` reads as ParseConfigText reads it and its top-level
// object sets `marker` to true; read in one pass, without building the document.
bool ConfigTextMarks(std::string_view text, std::string_view marker);

// Reads a regular file of at most ConfigLimits::kMaxFileBytes whole; special
// files and larger files are refused without reading them.
bool ReadConfigFile(const std::filesystem::path& path, std::string& text, std::vector<ConfigError>& errors);

// At most ConfigLimits::kExcerptChars characters of `s`, cut with "...".
std::string Excerpt(std::string_view s);

// One JSON-pointer reference token for an object key ("~" becomes "~0", "/"
// becomes "~1"), cut like an excerpt so that a path stays short.
std::string PointerToken(std::string_view key);

// A value for an error message: "an object", "the string \"x\"", ..., with
// strings and numbers cut to an excerpt.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine
