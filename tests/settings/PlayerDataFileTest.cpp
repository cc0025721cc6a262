/*
 * Checks that player data is saved whole or not at all, and that reading tells a missing, damaged
 * and unreadable file apart. Each test works in its own folder, so the list of its entries shows
 * whether a save left a temporary behind. Failures that need lost privileges or a file size limit
 * are brought about in a child process, which passes its result back through a pipe. After such a
 * failure the old file must be there byte for byte and still load.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "settings/PlayerDataFile.h"
#include "settings/PlayerDataFormat.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Five flags in a row are easily swapped: the first three are the advert settings, the last two
// are music and sound effects.
PlayerDataStructure Record(bool euConsent, bool displaying, bool specific, bool music, bool soundFXs) {
    PlayerDataStructure data;
    data.SetAdsData(euConsent, displaying, specific);
    data.SetSoundPreferenceData(music, soundFXs);
    return data;
}

// A fresh folder per test holding at most the settings file.
class PlayerDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place with a unique suffix, so the pattern has to
        // be a modifiable string and holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "player-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder + "/playerData.dat";
    }

    // One test takes away write permission on the folder, and an ordinary user could then not
    // delete what is in it. The mode is therefore restored before removal.
    void TearDown() override {
        ::chmod(folder.c_str(), 0755);
        std::filesystem::remove_all(folder);
    }

    // A file that cannot be opened gives no bytes, just as an empty one does. Tests that care
    // about the difference also look at Entries.
    static Bytes ReadBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void WriteBytes(const std::string& file, const Bytes& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Lists everything in the folder, so comparing with the single name "playerData.dat" also
    // rules out leftover temporaries. The names are sorted because a directory is read in no fixed
    // order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Saves from a child process, so that dropped privileges or a lowered file
    // size limit stay out of the test process.
    PlayerDataFile::SaveResult SaveInChild(const PlayerDataStructure& data, const std::function<bool()>& prepare) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return {false, "test: no pipe"};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            // Runs in the child only, so whatever it changes about the process ends with it.
            // Status 3 says the preparation failed and nothing was saved.
            if (!prepare()) ::_exit(3);
            const PlayerDataFile::SaveResult result = PlayerDataFile::Save(path, data);
            // The report is one digit for the outcome followed by the error text. A refused save
            // sends "0cannot write ...", which the parent turns back into false and "cannot write
            // ...".
            const std::string report = (result.saved ? "1" : "0") + result.error;
            const bool written =
                ::write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
            ::_exit(written ? 0 : 4);
        }
        ::close(pipeEnds[1]);
        std::string report;
        char buffer[512];
        // Reads until the child's end of the pipe is closed. The parent had to close its own write
        // end first, or this loop would never see the end. Reading comes before waiting, so a
        // child with a long report cannot block on a full pipe while the parent waits for it.
        for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A broken child also comes back as not saved, but with a text starting with "test:".
        // Callers therefore check the error text too, or such a breakdown would pass for the
        // expected failure.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty()) {
            return {false, "test: the saving child failed with status " + std::to_string(status)};
        }
        // The report is not empty at this point, so its first character exists; the rest is an
        // empty string when there was no error.
        return {report[0] == '1', report.substr(1)};
    }

    // After a failed save: the old file is unchanged and no temporary is left.
    void ExpectOldFileKept(const Bytes& oldBytes, const PlayerDataStructure& oldData) {
        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(Entries(), std::vector<std::string>{"playerData.dat"});
        const auto read = PlayerDataFile::Read(path);
        // ASSERT returns from this helper only, not from the calling test, and needs the helper to
        // return void.
        ASSERT_EQ(read.status, PlayerDataFile::ReadStatus::Loaded) << read.error;
        EXPECT_EQ(read.data, oldData);
    }

    std::string folder;
    std::string path;
};

}  // namespace

TEST_F(PlayerDataFileTest, SavedValuesReadBack) {
    const PlayerDataStructure data = Record(true, true, false, false, true);
    const auto saved = PlayerDataFile::Save(path, data);
    ASSERT_TRUE(saved.saved) << saved.error;
    EXPECT_TRUE(saved.error.empty());

    // The file holds the serialized record and nothing more, no header or trailing bytes.
    EXPECT_EQ(ReadBytes(path), PlayerDataFormat::Serialize(data));
    EXPECT_EQ(Entries(), std::vector<std::string>{"playerData.dat"});
    const auto read = PlayerDataFile::Read(path);
    ASSERT_EQ(read.status, PlayerDataFile::ReadStatus::Loaded) << read.error;
    EXPECT_EQ(read.data, data);
}

TEST_F(PlayerDataFileTest, MissingFileIsNoErrorAndCreatesNothing) {
    const auto read = PlayerDataFile::Read(path);
    // Missing is a status of its own with no error text, so a first start can be told from a
    // damaged file.
    EXPECT_EQ(read.status, PlayerDataFile::ReadStatus::Missing);
    EXPECT_TRUE(read.error.empty());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PlayerDataFileTest, SaveReplacesALongerOldFileWhole) {
    // Longer than a record, so writing over it in place without cutting it would leave old bytes
    // at the end.
    WriteBytes(path, Bytes(1000, 0x5A));
    const PlayerDataStructure data = Record(false, false, false, true, false);
    ASSERT_TRUE(PlayerDataFile::Save(path, data).saved);
    EXPECT_EQ(ReadBytes(path), PlayerDataFormat::Serialize(data));

    const PlayerDataStructure changed = Record(true, true, true, true, true);
    ASSERT_TRUE(PlayerDataFile::Save(path, changed).saved);
    EXPECT_EQ(ReadBytes(path), PlayerDataFormat::Serialize(changed));
    EXPECT_EQ(Entries(), std::vector<std::string>{"playerData.dat"});
}

TEST_F(PlayerDataFileTest, BadFilesAreReportedWithThePathAndLeftAsTheyAre) {
    const Bytes good = PlayerDataFormat::Serialize(PlayerDataStructure{});
    Bytes trailing = good;
    trailing.push_back(0);
    const std::string json = R"({"musicEnabled": false})";
    // In turn: an empty file, a record cut off after 40 bytes, a record with one byte too many,
    // and text in another format. The third shows that a valid beginning is not enough.
    const Bytes cases[] = {
        {},
        Bytes(good.begin(), good.begin() + 40),
        trailing,
        Bytes(json.begin(), json.end()),
    };
    for (const Bytes& bytes : cases) {
        WriteBytes(path, bytes);
        const auto read = PlayerDataFile::Read(path);
        EXPECT_EQ(read.status, PlayerDataFile::ReadStatus::Damaged) << bytes.size() << " bytes";
        EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
        // Reading must neither repair nor delete a damaged file.
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

TEST_F(PlayerDataFileTest, AHugeFileIsRejectedByItsSize) {
    // Sparse, so the test writes nothing; a reader that loaded it whole would
    // allocate a gigabyte.
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
    ::close(fd);

    const auto read = PlayerDataFile::Read(path);
    EXPECT_EQ(read.status, PlayerDataFile::ReadStatus::Damaged);
    // 1 << 30 is 1073741824, so the message gives the real size of the file and not merely that it
    // is too large.
    EXPECT_NE(read.error.find("1073741824 bytes"), std::string::npos) << read.error;
}

TEST_F(PlayerDataFileTest, AFolderOrAPipeAtThePathIsRejectedWithoutWaiting) {
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    auto read = PlayerDataFile::Read(path);
    // Unreadable, not Damaged: the status depends on what kind of thing lies at the path, not on
    // its content.
    EXPECT_EQ(read.status, PlayerDataFile::ReadStatus::Unreadable);
    EXPECT_NE(read.error.find("not a regular file"), std::string::npos) << read.error;

    ASSERT_EQ(::rmdir(path.c_str()), 0);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    read = PlayerDataFile::Read(path);  // a blocking open would wait here for a writer
    EXPECT_EQ(read.status, PlayerDataFile::ReadStatus::Unreadable);
    EXPECT_NE(read.error.find("not a regular file"), std::string::npos) << read.error;
}

TEST_F(PlayerDataFileTest, SaveIntoAMissingFolderIsReported) {
    const std::string missing = folder + "/gone";
    const auto saved = PlayerDataFile::Save(missing + "/playerData.dat", PlayerDataStructure{});
    EXPECT_FALSE(saved.saved);
    // The closing quote directly after the folder name means the message names the missing folder,
    // not the file in it. Save does not create the folder either, as the empty listing shows.
    EXPECT_NE(saved.error.find("\"" + missing + "\""), std::string::npos) << saved.error;
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PlayerDataFileTest, SaveIntoAnUnwritableFolderKeepsTheOldFile) {
    const PlayerDataStructure oldData = Record(true, false, false, true, true);
    ASSERT_TRUE(PlayerDataFile::Save(path, oldData).saved);
    const Bytes oldBytes = ReadBytes(path);
    // Creating or renaming a file needs write permission on the folder, whatever the mode of the
    // file. Mode 0555 also lets other users enter, which matters when the child runs as nobody,
    // since mkdtemp opens the folder to its owner alone.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    // Permissions do not bind root, so a root test run saves as nobody.
    const auto saved = SaveInChild(Record(false, true, true, false, false),
                                   [] { return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0); });
    EXPECT_FALSE(saved.saved);
    // Checking the reason keeps a child that failed in some other way from passing as the refusal
    // wanted here.
    EXPECT_NE(saved.error.find("Permission denied"), std::string::npos) << saved.error;
    ExpectOldFileKept(oldBytes, oldData);
}

TEST_F(PlayerDataFileTest, SaveOnAFullDiskKeepsTheOldFile) {
    const PlayerDataStructure oldData = Record(false, true, false, false, true);
    ASSERT_TRUE(PlayerDataFile::Save(path, oldData).saved);
    const Bytes oldBytes = ReadBytes(path);

    // A file size limit below the record's size fails the write halfway, as a
    // full disk would.
    const auto saved = SaveInChild(Record(true, true, true, true, true), [] {
        const rlimit limit{100, 100};
        // By default SIGXFSZ would kill the child; ignored, it lets the write return an error that
        // Save can report. The limit applies to files and not to pipes, so the report still gets
        // through.
        return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    EXPECT_FALSE(saved.saved);
    EXPECT_NE(saved.error.find("cannot write"), std::string::npos) << saved.error;
    ExpectOldFileKept(oldBytes, oldData);
}

TEST_F(PlayerDataFileTest, ASaveRemovesTheTemporaryOfASaveThatWasKilled) {
    // A child killed in the middle of its save, after the temporary was created.
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{0, 0};  // the first byte written raises SIGXFSZ, which kills
        ::setrlimit(RLIMIT_FSIZE, &limit);
        PlayerDataFile::Save(path, Record(true, true, true, true, true));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An ordinary exit would mean that Save never tried to write under a limit of zero, and there
    // would be no interrupted save to test.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_EQ(Entries().size(), 1u);
    // Just the prefix is checked, so the rest of the temporary's name stays free. The real file is
    // absent, since the child died before putting it in place.
    EXPECT_EQ(Entries()[0].rfind("playerData.dat.tmp-", 0), 0u) << Entries()[0];

    // The leftover comes from the child, so this save has to clear away a temporary that it did
    // not create itself.
    ASSERT_TRUE(PlayerDataFile::Save(path, Record(false, false, true, true, false)).saved);
    EXPECT_EQ(Entries(), std::vector<std::string>{"playerData.dat"});
}

TEST_F(PlayerDataFileTest, SaveOverAFolderFailsAndLeavesNoTemporaryFile) {
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    // A file in the folder lets the test see that the failed save did not empty or remove what
    // stood at the path.
    WriteBytes(path + "/inside", Bytes{1, 2, 3});

    const auto saved = PlayerDataFile::Save(path, PlayerDataStructure{});
    EXPECT_FALSE(saved.saved);
    // The message is about replacing, not writing, so this covers a failure at the last step,
    // where the temporary has to be cleaned up.
    EXPECT_NE(saved.error.find("cannot replace"), std::string::npos) << saved.error;
    EXPECT_EQ(Entries(), std::vector<std::string>{"playerData.dat"});
    // The extra parentheses are needed because the commas inside the braces would otherwise split
    // the macro's arguments.
    EXPECT_EQ(ReadBytes(path + "/inside"), (Bytes{1, 2, 3}));
}
