/*
 * Forwards to the engine's configuration reader, so these texts follow the same rules and produce
 * the same error wording.
 */
#include "settings/StrictJson.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigText.h"

bool StrictJson::Parse(const std::string& file, std::string_view text, nlohmann::json& out,
                       std::vector<engine::ConfigError>& errors) {
    return engine::ParseConfigText(file, text, out, errors);
}

// Parsing is skipped when reading fails, so the errors then describe only the file problem and
// `out` is not touched.
bool StrictJson::ReadFile(const std::filesystem::path& path, nlohmann::json& out,
                          std::vector<engine::ConfigError>& errors) {
    std::string text;
    return engine::ReadConfigFile(path, text, errors) && Parse(path.string(), text, out, errors);
}

std::string StrictJson::PointerToken(std::string_view key) { return engine::PointerToken(key); }

std::string StrictJson::Describe(const nlohmann::json& value) { return engine::DescribeJson(value); }
