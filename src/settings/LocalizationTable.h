#pragma once

#include "platform/engine/ConfigLoader.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts of one language, read from a table file:
//   {"format": 1, "language": "Spanish", "texts": {"turn.yours": "Tu turno", ...}}
// Keys are non-empty, unique and case-sensitive; every text is a string.
class LocalizationTable {
public:
    // Shown for a key that the table lacks.
    static constexpr std::string_view kMissingText = "Localized text not found";

    std::string language;                                   // the table's language name, e.g. "English"
    std::map<std::string, std::string, std::less<>> texts;  // key to text

    // The text for `key` (exact comparison), or kMissingText. The view lives
    // as long as the table is unchanged.
    std::string_view Lookup(std::string_view key) const;

    struct ParseResult;
    // `file` names the text in error messages. A table with any error is not
    // loaded at all, so the caller keeps whatever table it had.
    static ParseResult Parse(const std::string& file, std::string_view text);
    static ParseResult ReadFile(const std::filesystem::path& path);

private:
    static ParseResult FromJson(const std::string& file, const nlohmann::json& document);
};

struct LocalizationTable::ParseResult {
    std::optional<LocalizationTable> table;  // set when the text had no errors
    std::vector<engine::ConfigError> errors;
};
