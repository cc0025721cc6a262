/*
 * Turns the JSON text of a language table into a LocalizationTable and answers key lookups from
 * it. Parse and ReadFile differ in where the text comes from: StrictJson produces the document or
 * the errors, and FromJson then checks the content and copies the language and the texts. FromJson
 * collects problems instead of stopping at the first, so one run can report several, and it hands
 * out a table when its error list is empty.
 */
#include "settings/LocalizationTable.h"

#include "settings/StrictJson.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

}  // namespace

std::string_view LocalizationTable::Lookup(std::string_view key) const {
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string for the lookup.
    const auto it = texts.find(key);
    return it != texts.end() ? std::string_view(it->second) : kMissingText;
}

LocalizationTable::ParseResult LocalizationTable::Parse(const std::string& file, std::string_view text) {
    ParseResult result;
    Json document;
    if (StrictJson::Parse(file, text, document, result.errors)) result = FromJson(file, document);
    return result;
}

LocalizationTable::ParseResult LocalizationTable::ReadFile(const std::filesystem::path& path) {
    ParseResult result;
    Json document;
    if (StrictJson::ReadFile(path, document, result.errors)) result = FromJson(path.string(), document);
    return result;
}

LocalizationTable::ParseResult LocalizationTable::FromJson(const std::string& file, const Json& document) {
    ParseResult result;
    auto error = [&](const std::string& path, const std::string& message) {
        result.errors.push_back({file, path, message});
    };
    // This is the one early return: the checks below look members up by key, which needs an
    // object.
    if (!document.is_object()) {
        error("", "expected a JSON object at the top, found " + StrictJson::Describe(document));
        return result;
    }
    // The contains test comes first because at() throws for a missing key. A missing format and a
    // wrong one get the same message.
    if (!document.contains("format") || document.at("format") != 1) error("/format", "expected \"format\": 1");
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& k = it.key();
        if (k != "format" && k != "language" && k != "texts")
            error("/" + StrictJson::PointerToken(k),
                  "unknown key \"" + k + "\" (expected \"format\", \"language\" or \"texts\")");
    }

    LocalizationTable table;
    if (!document.contains("language")) {
        error("/language", "expected a language name such as \"English\", found nothing");
    } else if (const Json& language = document.at("language");
               !language.is_string() || language.get<std::string>().empty()) {
        error("/language", "expected a language name such as \"English\", found " + StrictJson::Describe(language));
    } else {
        table.language = language.get<std::string>();
    }

    if (!document.contains("texts")) {
        error("/texts", "expected an object from key to text, found nothing");
    } else if (const Json& texts = document.at("texts"); !texts.is_object()) {
        error("/texts", "expected an object from key to text, found " + StrictJson::Describe(texts));
    } else {
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const std::string path = "/texts/" + StrictJson::PointerToken(it.key());
            if (it.key().empty()) {
                error(path, "expected a non-empty key");
            } else if (!it.value().is_string()) {
                error(path, "expected a text string, found " + StrictJson::Describe(it.value()));
            } else {
                table.texts.emplace(it.key(), it.value().get<std::string>());
            }
        }
    }
    // One bad entry withholds the whole table: with 200 good texts and one number among them,
    // errors holds that one entry and table stays unset.
    if (result.errors.empty()) result.table = std::move(table);
    return result;
}
