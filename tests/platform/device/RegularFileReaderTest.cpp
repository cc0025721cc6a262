/*
 * Checks that a file is read whole or not at all within a byte limit, and that the status tells
 * missing, unreadable and oversized files apart. Ordinary files are made in a temporary folder.
 * Files under /proc stand for those whose reported size cannot be relied on, so the limit has to
 * apply to the bytes really read.
 */
#include "platform/device/RegularFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunProgram.h"

namespace {

std::string Text(const RegularFileReader::Result& r) { return std::string(r.bytes.begin(), r.bytes.end()); }

TEST(RegularFileReader, ReadsWholeFilesUpToTheLimitOnly) {
    const std::filesystem::path folder = TempPath("regular-file-reader");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string big(100'000, 'x');
    std::ofstream(folder / "big") << big;
    std::ofstream(folder / "empty");
    struct Case {
        const char* name;
        size_t limit;
        RegularFileReader::Status status;
        size_t bytes;
    };
    using S = RegularFileReader::Status;
    // The limit is inclusive: 100000 bytes fit a limit of 100000, while 99999 gives TooLarge and
    // no partial content. The folder itself exists but is no regular file, hence Unreadable and
    // not Missing.
    const Case cases[] = {{"big", 1 << 20, S::Read, big.size()},   {"big", big.size(), S::Read, big.size()},
                          {"big", big.size() - 1, S::TooLarge, 0}, {"empty", 16, S::Read, 0},
                          {"missing", 16, S::Missing, 0},          {".", 16, S::Unreadable, 0}};
    for (const Case& c : cases) {
        const auto r = RegularFileReader::Read((folder / c.name).string(), c.limit);
        EXPECT_EQ(r.status, c.status) << c.name << " within " << c.limit;
        EXPECT_EQ(r.bytes.size(), c.bytes) << c.name << " within " << c.limit;
    }
    EXPECT_EQ(Text(RegularFileReader::Read((folder / "big").string(), 1 << 20)), big);
    std::filesystem::remove_all(folder);
}

// A file whose size reads as 0 before it is read (as /proc's do) is still
// read whole, and still within the limit.
TEST(RegularFileReader, ReadsPastTheSizeItWasGiven) {
    const auto whole = RegularFileReader::Read("/proc/self/status", 1 << 20);
    ASSERT_EQ(whole.status, RegularFileReader::Status::Read) << whole.error;
    EXPECT_NE(Text(whole).find("\nPid:"), std::string::npos);
    // The final newline shows that the text was not cut off in the middle of a line.
    EXPECT_EQ(Text(whole).back(), '\n');
    // The status text is longer than 64 bytes although its size reads as 0, so a check of the size
    // alone would let it through.
    const auto cut = RegularFileReader::Read("/proc/self/status", 64);
    EXPECT_EQ(cut.status, RegularFileReader::Status::TooLarge);
}

}  // namespace
