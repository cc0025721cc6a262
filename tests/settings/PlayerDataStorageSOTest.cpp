/*
 * Drives the settings storage asset against real files in a temporary folder. The fixture builds a
 * small world with five boolean variables, which the storage asset refers to, and a
 * PersistentDataFolder service that says where the file belongs. SetAll changes the variables,
 * SaveData and LoadData move them to and from playerData.dat, and the tests then look at the
 * variables, the bytes on disk and the number of logged errors. Some tests replace the service to
 * move, spoil or take away the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/Variables.h"
#include "platform/device/PersistentDataFolder.h"
#include "settings/PlayerDataFormat.h"
#include "settings/PlayerDataStorageSO.h"
#include "support/PlayerDataRecords.h"
#include "support/RunProgram.h"
#include "support/TestWorld.h"

namespace {

// The starting values are false, true, true, true, true in Record order, and a test below relies
// on them. The names with @ point to the variables by id.
constexpr const char* kStorage = R"({"format": 1, "assets": [
  {"id": "consent", "type": "BoolVariableSO", "value": false},
  {"id": "ads", "type": "BoolVariableSO", "value": true},
  {"id": "specific", "type": "BoolVariableSO", "value": true},
  {"id": "music", "type": "BoolVariableSO", "value": true},
  {"id": "fx", "type": "BoolVariableSO", "value": true},
  {"id": "storage", "type": "PlayerDataStorageSO", "EUConsentGiven": "@consent", "displayingAds": "@ads",
   "showingSpecificAds": "@specific", "musicEnabled": "@music", "soundFXsEnabled": "@fx"}]})";

using Bytes = std::vector<uint8_t>;

class PlayerDataStorageSOTest : public ::testing::Test {
protected:
    // The folder is named after the running test and cleared first, so files left by another test
    // or an earlier run cannot change the result.
    void SetUp() override {
        folder = TempPath("storage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        world = MakeTestWorld({kStorage});
        world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{folder.string()}));
        storage = world->Asset<PlayerDataStorageSO>("storage");
    }
    void TearDown() override {
        ::chmod(folder.c_str(), 0755);
        std::filesystem::remove_all(folder);
    }

    void SetAll(bool consent, bool ads, bool specific, bool music, bool fx) {
        world->Asset<BoolVariableSO>("consent")->value = consent;
        world->Asset<BoolVariableSO>("ads")->value = ads;
        world->Asset<BoolVariableSO>("specific")->value = specific;
        world->Asset<BoolVariableSO>("music")->value = music;
        world->Asset<BoolVariableSO>("fx")->value = fx;
    }
    PlayerDataStructure Values() const { return storage->CurrentData(); }
    std::filesystem::path File() const { return folder / "playerData.dat"; }
    // A missing file reads as an empty vector, the same as an empty one, so tests about absence
    // ask exists instead.
    Bytes FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int Errors() const { return world->GetLog().ErrorCount(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    PlayerDataStorageSO* storage = nullptr;
};

}  // namespace

TEST_F(PlayerDataStorageSOTest, FileIsTheDataFolderFollowedByTheFileName) {
    EXPECT_EQ(storage->FilePath(), folder.string() + "/playerData.dat");
}

TEST_F(PlayerDataStorageSOTest, LoadWithoutAFileChangesNothingAndCreatesNothing) {
    // Differs from the starting values, so a load that put those back would show.
    SetAll(true, false, true, false, true);
    storage->LoadData();
    EXPECT_EQ(Values(), Record(true, false, true, false, true));
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PlayerDataStorageSOTest, SaveThenLoadRestoresWhateverChangedInBetween) {
    SetAll(true, false, true, false, true);
    storage->SaveData();
    // Turns over all five flags, so each one has to come back from the file.
    SetAll(false, true, false, true, false);
    storage->LoadData();
    EXPECT_EQ(Values(), Record(true, false, true, false, true));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PlayerDataStorageSOTest, SaveAfterAMusicChangeRewritesEveryValue) {
    SetAll(true, true, false, true, true);
    storage->SaveData();
    world->Asset<BoolVariableSO>("music")->value = false;
    storage->SaveData();
    // Comparing with a full Serialize shows that the four unchanged values were written along with
    // music.
    EXPECT_EQ(FileBytes(), PlayerDataFormat::Serialize(Record(true, true, false, false, true)));
}

TEST_F(PlayerDataStorageSOTest, ABadFileKeepsTheValuesAndLogsOneErrorNamingIt) {
    const std::vector<Bytes> badFiles = {
        {},                                            // empty
        {0x89, 'P', 'N', 'G'},                         // foreign
        Bytes(PlayerDataFormat::kMaxFileSize + 1, 0),  // oversized
    };
    const Bytes whole = PlayerDataFormat::Serialize(Record(true, true, true, true, true));
    // Cutting three bytes takes the end byte and the last two values.
    const Bytes truncated(whole.begin(), whole.end() - 3);
    Bytes damaged = PlayerDataFormat::Serialize(Record(true, true, true, true, true));
    // The last byte ends the message, so size - 2 is the sound effects value. The four values
    // before it are valid and must not be applied either.
    damaged[damaged.size() - 2] = 7;  // a value byte that is not 0 or 1
    for (const Bytes& bytes : {badFiles[0], badFiles[1], badFiles[2], truncated, damaged}) {
        // trunc matters because the loop reuses one file. The temporary stream closes at the end
        // of the statement, so the bytes are on disk before LoadData runs.
        std::ofstream(File(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        SetAll(false, false, true, false, true);
        world->GetLog().Clear();
        const int before = Errors();
        storage->LoadData();
        EXPECT_EQ(Values(), Record(false, false, true, false, true)) << bytes.size();
        // An assertion, so that the next line has a log entry to take from back().
        ASSERT_EQ(Errors(), before + 1) << bytes.size();
        EXPECT_NE(world->GetLog().Lines().back().text.find(File().string()), std::string::npos);
        EXPECT_EQ(FileBytes(), bytes) << "loading never writes";
    }
}

TEST_F(PlayerDataStorageSOTest, ADamagedFileIsKeptBesideTheNewOneAtTheFirstSave) {
    const Bytes damaged{0x89, 'P', 'N', 'G', 0, 1, 2};
    std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()), 7);
    storage->LoadData();
    SetAll(true, false, false, true, false);
    storage->SaveData();
    EXPECT_EQ(storage->LastSaveError(), "");
    EXPECT_EQ(FileBytes(), PlayerDataFormat::Serialize(Record(true, false, false, true, false)));
    std::ifstream kept(folder / "playerData.dat.damaged", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), damaged);

    // A good file is replaced with nothing kept.
    std::filesystem::remove(folder / "playerData.dat.damaged");
    // The copy was removed just above, so if it exists after this save, the save made it.
    storage->SaveData();
    EXPECT_FALSE(std::filesystem::exists(folder / "playerData.dat.damaged"));
}

// Permissions do not bind root, so the unreadable file is met as nobody, in a
// child process; the parent checks what the child's save left.
TEST_F(PlayerDataStorageSOTest, AFileThatCannotBeReadIsNeverReplaced) {
    const Bytes good = PlayerDataFormat::Serialize(Record(true, true, false, false, false));
    std::ofstream(File(), std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    ASSERT_EQ(::chmod(File().c_str(), 0), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);  // the save could write beside it
    const pid_t child = ::fork();
    // The child leaves through _exit, so it runs neither the fixture's TearDown, which would
    // delete the folder before the parent looks, nor the test framework's reporting.
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. A
        // process that is not root is already bound by the file's mode and goes straight on.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        world->GetLog().SetEcho(false);
        storage->LoadData();
        storage->SaveData();
        const std::string& error = storage->LastSaveError();
        const bool reported =
            error.find("cannot be read") != std::string::npos && error.find("Permission denied") != std::string::npos;
        ::_exit(reported ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become nobody, 4: the save was not refused";
    ::chmod(File().c_str(), 0644);
    EXPECT_EQ(FileBytes(), good);
    // The one entry is the file itself, so neither a temporary file nor a .damaged copy was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(PlayerDataStorageSOTest, SaveCreatesAMissingDataFolder) {
    // File and FileBytes build on folder, so it moves together with the service.
    folder /= "new/inner";
    world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{folder.string()}));
    storage->SaveData();
    EXPECT_EQ(storage->LastSaveError(), "");
    EXPECT_EQ(FileBytes(), PlayerDataFormat::Serialize(Values()));
}

TEST_F(PlayerDataStorageSOTest, AnUnwritableFolderIsReportedOnceUntilASaveSucceeds) {
    // A folder under a plain file cannot be created or written, not even by root.
    std::ofstream(folder / "plain") << "x";
    const auto useFolder = [&](const std::filesystem::path& f) {
        world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{f.string()}));
    };
    useFolder(folder / "plain" / "data");
    storage->SaveData();
    storage->SaveData();
    EXPECT_EQ(Errors(), 1);
    EXPECT_NE(storage->LastSaveError().find((folder / "plain" / "data").string()), std::string::npos);
    EXPECT_EQ(Values(), Record(false, true, true, true, true)) << "the values stay in memory";

    useFolder(folder);
    // This success ends the run of failures, which is why the next failed save is logged again and
    // the count goes from 1 to 2.
    storage->SaveData();
    EXPECT_EQ(storage->LastSaveError(), "");
    useFolder(folder / "plain" / "data");
    storage->SaveData();
    EXPECT_EQ(Errors(), 2);
}

TEST_F(PlayerDataStorageSOTest, WithoutADataFolderLoadDoesNothingAndSaveReportsOnce) {
    // A null pointer as the service stands for having no data folder; the load stays silent and
    // the two saves log one error.
    world->SetService(std::shared_ptr<PersistentDataFolder>());
    storage->LoadData();
    storage->SaveData();
    storage->SaveData();
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
}
