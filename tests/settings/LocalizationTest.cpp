/*
 * Checks the path from the device's language to the text on screen, and the errors for bad tables.
 * StartScene sets the services, loads a small scene and runs one frame; the startup manager then
 * picks a data set, hands its table to the localization manager and writes a trace line, and the
 * localized text fills the UI text. Other tests load the shipped configuration into a world, or
 * run the whole program and look at its exit status, output and trace file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/GameWorld.h"
#include "model/GameTrace.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIText.h"
#include "settings/LocalizationStartupManager.h"
#include "settings/LocalizedText.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace {

// Three small tables; two sets for Spanish, the first of which must win.
constexpr const char* kTables = R"({"format": 1, "assets": [
  {"id": "en", "type": "LocalizationDataSO", "language": "English",
   "items": [{"key": "hello", "value": "Hello"}, {"key": "onlyEnglish", "value": "Only"}]},
  {"id": "es", "type": "LocalizationDataSO", "language": "Spanish",
   "items": [{"key": "hello", "value": "Hola"}, {"key": "Hello", "value": "HOLA"}]},
  {"id": "es2", "type": "LocalizationDataSO", "language": "Other Spanish",
   "items": [{"key": "hello", "value": "Buenas"}]},
  {"id": "manager", "type": "LocalizationManagerSO"}],
 "scenes": [{"name": "S", "objects": [{"name": "L", "components": [
   {"type": "LocalizationStartupManager", "localizationManager": "@manager",
    "defaultDataSet": {"languageIdentifier": "en", "localizedStrings": "@en"},
    "localizationDataSets": [{"languageIdentifier": "es", "localizedStrings": "@es"},
                             {"languageIdentifier": "es", "localizedStrings": "@es2"}]}]},
   {"name": "T", "components": [{"type": "UIText", "text": "placeholder"},
                                {"type": "LocalizedText", "id": "text", "localizationManager": "@manager",
                                 "key": "hello"}]}]}]})";

// The manager is a plain pointer to an asset looked up in the world, so it is usable only while
// that world lives. Returning the struct moves the unique_ptr but not the world itself, so the
// pointer stays valid.
struct Started {
    std::unique_ptr<engine::World> world;
    LocalizationManagerSO* manager = nullptr;
    std::shared_ptr<GameTrace> trace = std::make_shared<GameTrace>();
};

Started StartScene(const std::string& deviceLanguage) {
    Started s;
    s.world = MakeTestWorld({kTables});
    // Both services are set before the scene is loaded, so the language and the trace are in place
    // when its components start.
    s.world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{deviceLanguage}));
    // The lines have to be kept in memory for the test to read them back with Lines.
    s.trace->KeepLines(true);
    s.world->SetService(s.trace);
    s.manager = s.world->Asset<LocalizationManagerSO>("manager");
    // Guards the later check that the manager is ready: it must become so through the scene, not
    // be so from the beginning.
    EXPECT_FALSE(s.manager->GetIsReady());
    s.world->LoadScene("S");
    s.world->Step(kFrame);
    return s;
}

// The text of the UI text element that the localized text sets.
std::string ShownText(engine::World& world) { return world.FindObject("T")->GetComponent<engine::UIText>()->GetText(); }

}  // namespace

TEST(LocalizationStartupManager, LoadsTheFirstSetOfTheDeviceLanguageElseTheDefault) {
    struct Case {
        std::string device, table, hello;
    };
    // "es" has two data sets and the first one wins, "Hola" and not "Buenas". "fr" and the empty
    // language match no set and fall back to the default.
    for (const Case& c : {Case{"es", "Spanish", "Hola"}, Case{"en", "English", "Hello"}, Case{"fr", "English", "Hello"},
                          Case{"", "English", "Hello"}}) {
        Started s = StartScene(c.device);
        EXPECT_TRUE(s.manager->GetIsReady());
        EXPECT_EQ(s.manager->GetLocalizedValue("hello"), c.hello) << c.device;
        EXPECT_EQ(ShownText(*s.world), c.hello) << c.device;
        // Exactly one event, so falling back to the default must not write a second one. The next
        // line also relies on there being one.
        ASSERT_EQ(s.trace->Lines().size(), 1u);
        // The event keeps the language asked for beside the table chosen: "fr" is logged together
        // with "English".
        EXPECT_EQ(s.trace->Lines()[0],
                  R"({"event":"language","device":")" + c.device + R"(","table":")" + c.table + R"("})");
    }
}

TEST(LocalizationManagerSO, MissingKeysShowThePlaceholderWithNoFallbackAndCaseCounts) {
    Started s = StartScene("es");
    // The key exists in the English set, so the placeholder shows that a chosen table is not
    // filled up from the default.
    EXPECT_EQ(s.manager->GetLocalizedValue("onlyEnglish"), "Localized text not found");
    EXPECT_EQ(s.manager->GetLocalizedValue("HELLO"), "Localized text not found");
    EXPECT_EQ(s.manager->GetLocalizedValue("Hello"), "HOLA");
}

TEST(LocalizationManagerSO, SettingATableDropsThePreviousOne) {
    Started s = StartScene("en");
    // This table has only "hello". Were tables merged, "onlyEnglish" would still be found from the
    // English one.
    s.manager->SetLocalizedText(s.world->Asset<LocalizationDataSO>("es2"));
    EXPECT_EQ(s.manager->GetLocalizedValue("hello"), "Buenas");
    EXPECT_EQ(s.manager->GetLocalizedValue("onlyEnglish"), "Localized text not found");
    EXPECT_EQ(ShownText(*s.world), "Hello") << "a shown text does not follow a later table";
}

TEST(LocalizationTables, EveryShippedLanguageLoadsWithTheEnglishKeys) {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 1, errors);
    // The error list may be empty even on failure, so its first entry is read only after a check.
    ASSERT_TRUE(world) << (errors.empty() ? "" : errors[0].ToString());
    auto* english = world->Asset<LocalizationDataSO>("texts_en");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->language, "English");
    for (const auto& [id, language] : std::vector<std::pair<std::string, std::string>>{
             {"texts_es", "Spanish"}, {"texts_pt", "Portuguese"}, {"texts_fr", "French"}}) {
        auto* table = world->Asset<LocalizationDataSO>(id);
        ASSERT_NE(table, nullptr) << id;
        EXPECT_EQ(table->language, language);
        // Asserted before the loop, which indexes both lists with the same i. The keys must match
        // in order as well, not just as a set.
        ASSERT_EQ(table->items.size(), english->items.size()) << id;
        for (size_t i = 0; i < table->items.size(); ++i) EXPECT_EQ(table->items[i].key, english->items[i].key);
    }
}

TEST(LocalizationTables, EmptyAndRepeatedKeysAreConfigurationErrors) {
    // Inline items, checked after loading.
    auto world = MakeTestWorld({R"({"format": 1, "assets": [
      {"id": "inline", "type": "LocalizationDataSO", "items": [{"key": "k", "value": "1"}, {"key": "", "value": "2"},
                                                              {"key": "k", "value": "3"}]}]})"});
    std::vector<std::string> errors;
    for (const auto& e : CheckLocalizationTables(*world)) errors.push_back(e.ToString());
    ASSERT_EQ(errors.size(), 2u);
    // Item 1 has the empty key. Item 2 repeats the key of item 0, and the error points at the
    // repetition, not at the first use.
    EXPECT_NE(errors[0].find("\"inline\": /items/1/key: expected a non-empty key"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("/items/2/key: the key \"k\" appears twice"), std::string::npos) << errors[1];

    // A table file of the configuration folder: the program stops with status 2.
    const auto config = TempPath("repeated-config");
    // A folder left by an interrupted run would make the copy fail, since copying does not
    // overwrite existing files by default.
    std::filesystem::remove_all(config);
    std::filesystem::copy(DOMINOES_CONFIG_DIR, config, std::filesystem::copy_options::recursive);
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the program reads it.
    std::ofstream(config / "localization" / "es.json") << R"({"format": 1, "language": "Spanish",
        "texts": {"a": "1", "a": "2"}})";
    const ProgramRun r = RunDominoes("--headless --frames 1 --config " + config.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find((config / "localization" / "es.json").string() + ": /texts/a"), std::string::npos)
        << r.output;
    std::filesystem::remove_all(config);
}

TEST(LocalizationProgram, TheLanguageOptionAndTheEnvironmentChooseTheTable) {
    const auto trace = TempPath("language.jsonl");
    ASSERT_EQ(RunDominoes("--headless --frames 1 --lang es --trace " + trace.string()).status, 0);
    EXPECT_NE(ReadTextFile(trace).find(R"({"event":"language","device":"es","table":"Spanish"})"), std::string::npos);
    // LANGUAGE and LC_ALL are emptied so that the values of the machine running the test cannot
    // override LANG. Of fr_FR.UTF-8 only "fr" reaches the trace.
    ASSERT_EQ(
        RunDominoes("--headless --frames 1 --trace " + trace.string(), "LANGUAGE= LC_ALL= LANG=fr_FR.UTF-8").status, 0);
    EXPECT_NE(ReadTextFile(trace).find(R"({"event":"language","device":"fr","table":"French"})"), std::string::npos)
        << ReadTextFile(trace);
    // A malformed language is refused with status 2, as a broken configuration is, and does not
    // fall back to the default table.
    const ProgramRun bad = RunDominoes("--headless --frames 1 --lang 1x");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--lang"), std::string::npos);
    std::filesystem::remove(trace);
}
