/*
 * Checks how a language table is read from JSON, either from a string with Parse or from a file
 * with ReadFile. Both give a result holding an optional table and a list of errors, and the tests
 * look at the table only after asserting that it is there. Broken input must yield no table, and
 * errors that carry the file, the path inside the JSON and a message. The shipped tables are
 * compared with the English one, which serves as the reference for the keys.
 */
#include "settings/LocalizationTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Only a label: Parse is given the text itself, and the broken tables must report this name back
// as the file of their error.
const char* const kFile = "es.json";

// Joins the errors one per line for use in failure messages, so a failing test shows what the
// parser complained about.
std::string All(const std::vector<engine::ConfigError>& errors) {
    std::string text;
    for (const engine::ConfigError& e : errors) text += e.ToString() + "\n";
    return text;
}

TEST(LocalizationTable, LooksUpTextsByKey) {
    // The text contains a // comment on purpose: a table with comments must still load.
    const auto result = LocalizationTable::Parse(kFile, R"({
        // Spanish
        "format": 1,
        "language": "Spanish",
        "texts": {"turn.yours": "Tu turno", "Team": "Equipo", "team": "equipo"}
    })");
    ASSERT_TRUE(result.table) << All(result.errors);
    const LocalizationTable& table = *result.table;
    EXPECT_EQ(table.language, "Spanish");
    EXPECT_EQ(table.Lookup("turn.yours"), "Tu turno");
    // Keys differing only in case are different keys.
    EXPECT_EQ(table.Lookup("Team"), "Equipo");
    EXPECT_EQ(table.Lookup("team"), "equipo");
    // A key that is not found gives a visible placeholder, not an empty string, and the empty key
    // is treated the same way.
    EXPECT_EQ(table.Lookup("TEAM"), "Localized text not found");
    EXPECT_EQ(table.Lookup("round.next"), "Localized text not found");
    EXPECT_EQ(table.Lookup(""), "Localized text not found");
}

std::string ConfigFile(const std::string& code) {
    return std::string(DOMINOES_CONFIG_DIR) + "/localization/" + code + ".json";
}

// A set makes the comparison independent of the order in which a table holds its keys.
std::set<std::string> Keys(const LocalizationTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.texts) keys.insert(key);
    return keys;
}

TEST(LocalizationTable, ShippedTablesLoadWithTheKeysOfTheEnglishSet) {
    const auto english = LocalizationTable::ReadFile(ConfigFile("en"));
    ASSERT_TRUE(english.table) << All(english.errors);
    EXPECT_EQ(english.table->language, "English");
    // A sample of keys checked by name. Comparing the other languages with English alone would not
    // notice a key that is gone from every table.
    for (const char* key : {"team.us", "team.them", "turn.yours", "round.locked", "match.playAgain",
                            "consent.noAdverts", "settings.soundEffects"})
        EXPECT_NE(english.table->Lookup(key), LocalizationTable::kMissingText) << key;

    const std::vector<std::pair<std::string, std::string>> others = {
        {"es", "Spanish"}, {"pt", "Portuguese"}, {"fr", "French"}};
    for (const auto& [code, language] : others) {
        const auto result = LocalizationTable::ReadFile(ConfigFile(code));
        ASSERT_TRUE(result.table) << All(result.errors);
        EXPECT_EQ(result.table->language, language);
        // Equality works both ways: a missing key fails, and so does an extra one that English
        // lacks.
        EXPECT_EQ(Keys(*result.table), Keys(*english.table)) << code;
        for (const auto& [key, text] : result.table->texts) EXPECT_FALSE(text.empty()) << code << " " << key;
    }
}

struct BrokenCase {
    const char* what;
    std::string text;
    // A JSON pointer to the faulty place, empty when the document as a whole is at fault. Inside a
    // key "~" is written ~0 and "/" is written ~1, so the key "a/b~" gives /texts/a~1b~0.
    std::string path;
    // Only the beginning of the expected message, so the parser's own wording after "not valid
    // JSON: " stays free.
    std::string message;
};

TEST(LocalizationTable, BrokenTablesNameFilePathAndWhatWasExpected) {
    // Each text has a single fault, since the loop demands exactly one error. An empty "texts"
    // object is no fault, which lets the cases about other keys use one. For a missing key the
    // path names the place where it should have been.
    const std::vector<BrokenCase> cases = {
        {"not JSON", R"({"format": 1, "texts": {"a": "b"})", "", "not valid JSON: "},
        {"not an object", R"("Hola")", "", "expected a JSON object at the top, found the string \"Hola\""},
        {"no format", R"({"language": "Spanish", "texts": {}})", "/format", "expected \"format\": 1"},
        {"other format", R"({"format": 2, "language": "Spanish", "texts": {}})", "/format", "expected \"format\": 1"},
        {"format as a string", R"({"format": "1", "language": "Spanish", "texts": {}})", "/format",
         "expected \"format\": 1"},
        {"no language", R"({"format": 1, "texts": {}})", "/language",
         "expected a language name such as \"English\", found nothing"},
        {"empty language", R"({"format": 1, "language": "", "texts": {}})", "/language",
         "expected a language name such as \"English\", found the string \"\""},
        {"no texts", R"({"format": 1, "language": "Spanish"})", "/texts",
         "expected an object from key to text, found nothing"},
        {"texts as an array", R"({"format": 1, "language": "Spanish", "texts": [{"key": "a", "value": "b"}]})",
         "/texts", "expected an object from key to text, found an array"},
        {"duplicate key",
         R"({"format": 1, "language": "Spanish", "texts": {"turn.yours": "Tu turno", "a": "b",
                                                                           "turn.yours": "Te toca"}})",
         "/texts/turn.yours", "duplicate key \"turn.yours\" (expected each key once in an object)"},
        {"duplicate key needing escapes", R"({"format": 1, "language": "Spanish", "texts": {"a/b~": "x",
                                                                                            "a/b~": "y"}})",
         "/texts/a~1b~0", "duplicate key \"a/b~\""},
        {"empty key", R"({"format": 1, "language": "Spanish", "texts": {"": "Hola"}})", "/texts/",
         "expected a non-empty key"},
        {"number as text", R"({"format": 1, "language": "Spanish", "texts": {"round.total": 3}})", "/texts/round.total",
         "expected a text string, found the integer 3"},
        {"null as text", R"({"format": 1, "language": "Spanish", "texts": {"round.total": null}})",
         "/texts/round.total", "expected a text string, found null"},
        {"unknown key", R"({"format": 1, "language": "Spanish", "text": {}, "texts": {}})", "/text",
         "unknown key \"text\" (expected \"format\", \"language\" or \"texts\")"},
    };
    for (const BrokenCase& c : cases) {
        const auto result = LocalizationTable::Parse(kFile, c.text);
        EXPECT_FALSE(result.table) << c.what;
        // Stops the test on any other count, because the lines below index the first error.
        ASSERT_EQ(result.errors.size(), 1u) << c.what << ": " << All(result.errors);
        EXPECT_EQ(result.errors[0].file, kFile) << c.what;
        EXPECT_EQ(result.errors[0].path, c.path) << c.what;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(result.errors[0].message.rfind(c.message, 0), 0u) << c.what << ": " << result.errors[0].message;
    }
}

TEST(LocalizationTable, ReportsEveryErrorOfATable) {
    // Parsing goes on after the first bad entry and reports both, but the good entry "b" does not
    // rescue the table: one error is enough to refuse it.
    const auto result = LocalizationTable::Parse(
        kFile, R"({"format": 1, "language": "Spanish", "texts": {"": "x", "a": 1, "b": "ok"}})");
    EXPECT_FALSE(result.table);
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].path, "/texts/");
    EXPECT_EQ(result.errors[1].path, "/texts/a");
}

}  // namespace
