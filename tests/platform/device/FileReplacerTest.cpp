/*
 * Checks that a file is replaced as a whole, and that temporaries left by killed writers are
 * cleared away. A running writer holds a lock on its temporary, and that lock alone tells a live
 * temporary from an abandoned one. Each test works in its own folder and compares the full list of
 * names in it, so stray files are noticed.
 */
#include "platform/device/FileReplacer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace {

class FileReplacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TempPath(std::string("replacer-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "shot.png").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted for comparison.
        std::sort(names.begin(), names.end());
        return names;
    }
    // A temporary as a replacement leaves it: created, then (when `live`)
    // still locked by its writer.
    int MakeTemporary(const std::string& name, bool live) {
        const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY, 0600);
        // The lock lasts as long as this descriptor stays open, so a live temporary needs its
        // descriptor kept and closed by the caller. Without live the returned number is already
        // closed and must not be used.
        if (fd >= 0 && live) ::flock(fd, LOCK_EX);
        if (fd >= 0 && !live) ::close(fd);
        return fd;
    }

    std::filesystem::path folder;
    std::string path;
};

const std::vector<uint8_t> kBytes{1, 2, 3, 4};

}  // namespace

TEST_F(FileReplacerTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
    // Longer than the four new bytes, so a write over the old content without truncation would
    // leave a tail.
    std::ofstream(path) << "an older and much longer file";
    EXPECT_EQ(FileReplacer::Replace(path, kBytes, false), "");
    EXPECT_EQ(ReadTextFile(path), std::string("\x01\x02\x03\x04"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"shot.png"});
}

TEST_F(FileReplacerTest, RefusesToReplaceWhatIsNotARegularFile) {
    // Renaming over a device would take it away from every program.
    EXPECT_EQ(FileReplacer::Replace("/dev/null", kBytes, false), "cannot replace \"/dev/null\": not a regular file");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_NE(FileReplacer::Replace(path, kBytes, false).find("not a regular file"), std::string::npos);
    // The pipe is still there and no temporary was left beside it.
    EXPECT_EQ(Entries(), std::vector<std::string>{"shot.png"});
}

TEST_F(FileReplacerTest, RemovesOnlyTheTemporariesOfKilledWriters) {
    MakeTemporary("shot.png.tmp-aB3dE9", false);  // its writer was killed: no lock
    const int live = MakeTemporary("shot.png.tmp-Zz0000", true);
    ASSERT_GE(live, 0);
    // Near misses that must survive: a suffix of five characters instead of six, a temporary of
    // another file, and a name without the temporary marker.
    for (const char* other : {"shot.png.tmp-short", "other.png.tmp-aB3dE9", "shot.png.damaged"})
        std::ofstream(folder / other) << "kept";

    EXPECT_EQ(FileReplacer::RemoveAbandonedTemporaries(path), 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"other.png.tmp-aB3dE9", "shot.png.damaged", "shot.png.tmp-Zz0000",
                                                   "shot.png.tmp-short"}));
    ::close(live);
    // Closing the descriptor dropped the lock, so the same file now counts as abandoned.
    EXPECT_EQ(FileReplacer::RemoveAbandonedTemporaries(path), 1);
}
