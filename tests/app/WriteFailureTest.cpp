// Every file the program writes is checked: a write that fails (a full disk)
// is reported and the program exits non-zero, and a picture is never left
// half-written under its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunProgram.h"

namespace {

// A shell line with the program's error output collected; the line may
// redirect the standard output and set limits.
ProgramRun RunShell(const std::string& line) { return RunCommand("exec 2>&1; " + line); }

const std::string kProgram = DOMINOES_BINARY;

}  // namespace

TEST(WriteFailure, OutputToAFullDeviceIsReportedWithANonZeroStatus) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--headless --seed 3 --trace /dev/full",
         "Cannot write the trace file /dev/full: No space left on device (the trace is incomplete)"},
        {"--headless --seed 3 >/dev/full", "Cannot write the output: No space left on device"},
        {"arena --matches 3 --json >/dev/full", "Cannot write the output: No space left on device"},
        {"settings --data-dir /nonexistent/dominoes show >/dev/full", "Cannot write the output"},
        // Not replaced by a picture: a device is no file to save to.
        {"--headless --frames 2 --screenshot /dev/full", "cannot replace \"/dev/full\": not a regular file"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunShell(kProgram + " " + c.args);
        EXPECT_GT(r.status, 0) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// A file size limit fails the picture's write partway, as a full disk would.
TEST(WriteFailure, AScreenshotThatCannotBeWrittenWholeLeavesTheOldPicture) {
    const auto folder = TempPath("shot-limit");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto shot = folder / "shot.png";
    std::ofstream(shot) << "the previous picture";
    const ProgramRun r = RunShell("trap \"\" XFSZ; ulimit -f 8; exec " + kProgram +
                                  " --headless --frames 2 --screenshot " + shot.string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("could not write PNG \"" + shot.string() + "\": cannot write"), std::string::npos)
        << r.output;
    EXPECT_EQ(ReadTextFile(shot), "the previous picture");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left";
    std::filesystem::remove_all(folder);
}
