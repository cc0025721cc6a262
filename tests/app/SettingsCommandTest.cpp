// The settings sub-command, run as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "settings/PlayerDataFormat.h"
#include "support/RunProgram.h"

namespace {

// Each test starts with its data folder absent, so the folder's existence afterwards tells whether
// a command wrote anything. Commands run as separate processes and share state only through the
// files in it.
class SettingsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TempPath("settings-command");
        // Clears what an interrupted run may have left; the checks that the folder does not exist
        // depend on this.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The folder option goes in first and args is appended as plain text, so args may hold several
    // words or be empty, which runs the sub-command with no action.
    ProgramRun Settings(const std::string& args) {
        return RunDominoes("settings --data-dir " + folder.string() + " " + args);
    }
    std::filesystem::path folder;
};

// Kept apart from the other settings because these five values live in choices.json, so tests that
// change only playerData.dat can append them as they are.
constexpr const char* kChoicesFirstStart = "opponents=hard\npartner=hard\ntarget=200\npace=normal\nfullscreen=false\n";
// Tests compare this with the whole output, so line order and the final newline count.
const std::string kFirstStart = std::string(
                                    "EUConsentGiven=false\ndisplayingAds=true\nshowingSpecificAds=true\nmusicEnabled="
                                    "true\nsoundFXsEnabled=true\n") +
                                kChoicesFirstStart;

}  // namespace

TEST_F(SettingsCommand, ShowPrintsTheFirstStartValuesWithoutAFileAndWritesNothing) {
    const ProgramRun r = Settings("show");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, kFirstStart);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SettingsCommand, SetSavesTheFileTheGameReads) {
    ASSERT_EQ(Settings("set soundFXsEnabled false").status, 0);
    // This second run has to load what the first one saved; starting from defaults would turn
    // soundFXsEnabled back to true.
    ASSERT_EQ(Settings("set EUConsentGiven true").status, 0);
    EXPECT_EQ(Settings("show").output,
              "EUConsentGiven=true\ndisplayingAds=true\nshowingSpecificAds=true\nmusicEnabled=true\n"
              "soundFXsEnabled=false\n" +
                  std::string(kChoicesFirstStart));
    // The expected bytes come from the serializer itself: music on and sound effects off, matching
    // the output above.
    PlayerDataStructure expected;
    expected.SetAdsData(true, true, true);
    expected.SetSoundPreferenceData(true, false);
    // A wrong length shows here as two plain numbers, before the comparison of raw bytes.
    EXPECT_EQ(ReadTextFile(folder / "playerData.dat").size(), PlayerDataFormat::Serialize(expected).size());
    const auto bytes = PlayerDataFormat::Serialize(expected);
    EXPECT_EQ(ReadTextFile(folder / "playerData.dat"), std::string(bytes.begin(), bytes.end()));
}

TEST_F(SettingsCommand, TheDataFolderMayAlsoBeGivenBeforeTheSubCommand) {
    ASSERT_EQ(RunDominoes("--data-dir " + folder.string() + " settings set musicEnabled false").status, 0);
    // This run passes the folder after the sub-command, so finding the value shows that both
    // positions lead to the same file.
    EXPECT_NE(Settings("show").output.find("musicEnabled=false"), std::string::npos);
}

TEST_F(SettingsCommand, BadNamesAndValuesExitWithTwo) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The messages are fragments to search for. The last two cases leave something out: the value,
    // then the action itself.
    for (const Case& c : {Case{"set music false", "Unknown setting \"music\""},
                          Case{"set musicEnabled yes", "Expected true or false for musicEnabled, found \"yes\""},
                          Case{"set musicEnabled", "VALUE"}, Case{"", "show"}}) {
        const ProgramRun r = Settings(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << ": " << r.output;
    }
    // Checked after all the cases, so a single rejected command that created the folder fails the
    // test.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SettingsCommand, ADamagedFileIsReportedByShowAndReplacedBySet) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(folder / "playerData.dat") << "not a settings file";
    const ProgramRun show = Settings("show");
    // Status 1 marks a file that cannot be used, while bad arguments give 2.
    EXPECT_EQ(show.status, 1);
    EXPECT_NE(show.output.find("not a valid settings file"), std::string::npos) << show.output;
    const ProgramRun set = Settings("set musicEnabled false");
    EXPECT_EQ(set.status, 0);
    EXPECT_NE(set.output.find("kept as " + (folder / "playerData.dat.damaged").string()), std::string::npos)
        << set.output;
    EXPECT_EQ(ReadTextFile(folder / "playerData.dat.damaged"), "not a settings file");
    // Nothing is recovered from the damaged file: all values are the first-start ones except
    // musicEnabled, which was just set.
    EXPECT_EQ(Settings("show").output,
              "EUConsentGiven=false\ndisplayingAds=true\nshowingSpecificAds=true\nmusicEnabled=false\n"
              "soundFXsEnabled=true\n" +
                  std::string(kChoicesFirstStart));
}

TEST_F(SettingsCommand, ChoicesAreKeptInTheirOwnFileAndTheSettingsFileIsUntouched) {
    ASSERT_EQ(Settings("set musicEnabled false").status, 0);
    const std::string settingsBytes = ReadTextFile(folder / "playerData.dat");
    for (const char* change : {"opponents easy", "partner normal", "target 150", "pace relaxed", "fullscreen true"})
        ASSERT_EQ(Settings(std::string("set ") + change).status, 0) << change;
    EXPECT_EQ(ReadTextFile(folder / "playerData.dat"), settingsBytes);
    const std::string show = Settings("show").output;
    // The search starts at the last line from playerData.dat, so it also proves that the choices
    // follow it directly and in this order.
    EXPECT_NE(
        show.find("soundFXsEnabled=true\nopponents=easy\npartner=normal\ntarget=150\npace=relaxed\nfullscreen=true\n"),
        std::string::npos)
        << show;
    // The target is stored as a JSON number, without quotes.
    EXPECT_NE(ReadTextFile(folder / "choices.json").find("\"target\": 150"), std::string::npos);
}

TEST_F(SettingsCommand, BadChoicesExitWithTwoAndADamagedChoicesFileIsReplacedBySet) {
    struct Case {
        const char* args;
        const char* message;
    };
    for (const Case& c : {Case{"set opponents wizard", "expected one of"}, Case{"set target 120", "100, 150, 200"},
                          Case{"set pace slow", "relaxed, normal, fast"}, Case{"set fullscreen 1", "true or false"}}) {
        const ProgramRun r = Settings(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << ": " << r.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder));

    std::filesystem::create_directories(folder);
    // All four parse as JSON but break a rule: a target not on offer, a number for a pace, an
    // array at the top, and an unknown key beside a valid one.
    for (const char* bad : {"{\"target\": 120}", "{\"pace\": 3}", "[1]", "{\"opponents\": \"hard\", \"colour\": 1}"}) {
        std::ofstream(folder / "choices.json") << bad;
        const ProgramRun show = Settings("show");
        EXPECT_EQ(show.status, 1) << bad;
        EXPECT_NE(show.output.find("choices.json"), std::string::npos) << show.output;
    }
    // The file still holds the last bad text here, so this set has to replace it.
    ASSERT_EQ(Settings("set target 300").status, 0);
    EXPECT_NE(Settings("show").output.find("opponents=hard\npartner=hard\ntarget=300\n"), std::string::npos);
}

// A file the command cannot read may hold good settings: it is reported and
// left alone, by show and by set. Root reads any file, so a root test run
// runs the command as nobody.
TEST_F(SettingsCommand, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    ASSERT_EQ(Settings("set musicEnabled false").status, 0);
    const std::filesystem::path file = folder / "playerData.dat";
    const std::string saved = ReadTextFile(file);
    // With the folder open to everyone, only the file's own permissions can cause the refusal, and
    // a replacement by rename would be possible if set tried one.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const std::string asNobody = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // Also skips when setpriv itself cannot run, since the shell then returns a non-zero status
    // too.
    if (!asNobody.empty() && std::system((asNobody + "test -x " + DOMINOES_BINARY).c_str()) != 0)
        GTEST_SKIP() << "nobody cannot run the program from here";
    for (const char* args : {"show", "set soundFXsEnabled false"}) {
        const ProgramRun r = RunDominoesVia(asNobody, "settings --data-dir " + folder.string() + " " + args);
        EXPECT_EQ(r.status, 1) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("Permission denied"), std::string::npos) << args << "\n" << r.output;
    }
    // Without this an ordinary user could not read the file back for the comparison.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadTextFile(file), saved);
    // One entry means no .damaged copy, choices file or temporary file was left beside the
    // settings.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}
