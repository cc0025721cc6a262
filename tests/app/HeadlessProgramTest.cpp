// Runs the built program as a user would and checks what it prints and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"

TEST(HeadlessProgram, SameSeedWritesTheSameDealTrace) {
    const auto a = TempPath("a.jsonl"), b = TempPath("b.jsonl");
    ASSERT_EQ(RunDominoes("--headless --seed 7 --frames 5 --trace " + a.string()).status, 0);
    ASSERT_EQ(RunDominoes("--headless --seed 7 --frames 5 --trace " + b.string()).status, 0);
    const std::string trace = ReadTextFile(a);
    EXPECT_EQ(trace, ReadTextFile(b));
    EXPECT_NE(trace.find("{\"event\":\"deal\""), std::string::npos) << trace;
    EXPECT_NE(trace.find("\"hands\":[["), std::string::npos);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(HeadlessProgram, UnknownOptionPrintsUsageAndExitsWithTwo) {
    ProgramRun r = RunDominoes("--no-such-option");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--seed"), std::string::npos) << r.output;
}

TEST(HeadlessProgram, BrokenConfigurationIsReportedWithExitTwo) {
    const auto dir = TempPath("config");
    std::filesystem::create_directories(dir / "assets");
    std::ofstream(dir / "assets" / "broken.json") << R"({"format": 1, "assets": [{"id": "x", "type": "Nope"}]})";
    ProgramRun r = RunDominoes("--headless --frames 1 --config " + dir.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("broken.json: /assets/0/type: unknown data asset type \"Nope\""), std::string::npos)
        << r.output;
    std::filesystem::remove_all(dir);
}
