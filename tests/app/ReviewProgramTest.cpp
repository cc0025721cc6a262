// `dominoes review`: a kept match judged from the command line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/art/Image.h"
#include "support/RunProgram.h"

namespace {

// A finished match of a person, as the game keeps it: played headless with
// seat 0's moves from a script (the moves of a hard player of the same seed),
// with the data folder given, so that its journal is kept.
std::filesystem::path PlayAndKeep(const std::filesystem::path& folder, uint64_t seed) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path trace = folder / "trace.jsonl";
    const ProgramRun hard = RunDominoes("--headless --seed " + std::to_string(seed) +
                                        " --team-a hard --team-b hard --trace " + trace.string());
    EXPECT_EQ(hard.status, 0) << hard.output;
    const std::filesystem::path script = folder / "moves.txt";
    std::ofstream moves(script);
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json e = nlohmann::json::parse(line);
        if (e["event"] == "play" && e["seat"] == 0)
            moves << e["tile"].get<std::string>() << " " << e["end"].get<int>() << "\n";
    }
    moves.close();
    const ProgramRun played =
        RunDominoes("--headless --seed " + std::to_string(seed) + " --team-a hard --team-b hard --script " +
                    script.string() + " --data-dir " + folder.string());
    EXPECT_EQ(played.status, 0) << played.output;
    return folder / "match.json";
}

}  // namespace

TEST(ReviewProgram, PrintsTheVerdictsAsTextOrJson) {
    const std::filesystem::path folder = TempPath("review");
    std::filesystem::remove_all(folder);
    const std::filesystem::path record = PlayAndKeep(folder, 7);
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder / "matches"), {}), 1)
        << "the finished match is kept for review";

    const ProgramRun text = RunDominoes("review " + record.string());
    ASSERT_EQ(text.status, 0) << text.output;
    for (const char* part : {"round 1, turn", "seat 0", "Match:", "accuracy", "given away", "Final score"})
        EXPECT_NE(text.output.find(part), std::string::npos) << part << "\n" << text.output;

    const ProgramRun json = RunDominoes("review --json --data-dir " + folder.string() + " --last");
    ASSERT_EQ(json.status, 0) << json.output;
    const nlohmann::json out = nlohmann::json::parse(json.output.substr(json.output.find("{\"decisions\"")));
    ASSERT_FALSE(out["decisions"].empty());
    for (const char* key : {"seat", "tile", "end", "best_tile", "best_end", "loss", "mark"})
        EXPECT_TRUE(out["decisions"][0].contains(key)) << key;
    EXPECT_TRUE(out["summary"].contains("accuracy"));
    EXPECT_EQ(RunDominoes("review --json " + record.string()).output, json.output) << "the same every time";
    std::filesystem::remove_all(folder);
}

TEST(ReviewProgram, WhatCannotBeReviewedExitsTwo) {
    const std::filesystem::path empty = TempPath("review-empty");
    std::filesystem::create_directories(empty);
    const std::filesystem::path bad = empty / "bad.json";
    std::ofstream(bad) << "{\"format\":1,\"seed\":1,\"moves\":[\"0 9-9 0\"]}";
    struct Case {
        std::string args;
        const char* message;
    } cases[] = {
        {"review", "either --last or a record FILE"},
        {"review --last " + bad.string(), "either --last or a record FILE"},
        {"review --last --data-dir " + empty.string(), "no finished match is kept"},
        {"review " + (empty / "none.json").string(), "no such file"},
        {"review " + empty.string(), "regular file"},
        {"review " + bad.string(), "bad.json"},
        {"review --seats everyone " + bad.string(), "--seats"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunDominoes(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    std::filesystem::remove_all(empty);
}

#if DOMINOES_HAS_SDL

// A person opens the review of a kept match from the menu by the keyboard,
// in the real program: Escape, four times Down to Recent matches, Return,
// Return on the newest match; Down then goes to the first judged decision.
// Pictures of each language at a portrait and a landscape size are kept in
// dominoes-screens/ of the temporary folder for people to look at.
TEST(ReviewProgram, TheReviewOfAKeptMatchIsOpenedFromTheMenuAndSteppedByKeys) {
    const std::filesystem::path folder = TempPath("review-keys");
    std::filesystem::remove_all(folder);
    PlayAndKeep(folder, 7);
    const std::filesystem::path keys = folder / "keys.txt";
    std::ofstream(keys) << "10 key Escape\n20 key Down\n22 key Down\n24 key Down\n26 key Down\n30 key Return\n"
                           "40 key Return\n60 key Down\n";
    const std::filesystem::path screens = std::filesystem::temp_directory_path() / "dominoes-screens";
    std::filesystem::create_directories(screens);
    for (const char* language : {"en", "es", "fr", "pt"}) {
        for (const char* size : {"540x960", "960x720"}) {
            SCOPED_TRACE(std::string(language) + " " + size);
            const std::string name = std::string("review-program-") + language + "-" + size;
            const std::filesystem::path shot = folder / (name + ".png");
            const ProgramRun r =
                RunDominoes("--headless --data-dir " + folder.string() + " --lang " + language + " --size " + size +
                                " --pointer-script " + keys.string() + " --frames 70 --screenshot " + shot.string() +
                                " --screenshot-at 35 --screenshot-at 50 --screenshot-at 70",
                            "TZ=UTC");
            ASSERT_EQ(r.status, 0) << r.output;
            std::vector<art::Image> frames;
            for (const char* frame : {"35", "50", "70"}) {
                const std::filesystem::path at = folder / (name + "-" + frame + ".png");
                art::Image image;
                ASSERT_EQ(art::ReadPng(at.string(), image), "");
                EXPECT_EQ(std::to_string(image.Width()) + "x" + std::to_string(image.Height()), size);
                frames.push_back(std::move(image));
                std::filesystem::copy_file(at, screens / at.filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
            // The list, the review at the match's first turn, then at a judged decision.
            EXPECT_NE(frames[0].Pixels(), frames[1].Pixels()) << "the review did not open";
            EXPECT_NE(frames[1].Pixels(), frames[2].Pixels()) << "Down did not step to a decision";
        }
    }
    std::filesystem::remove_all(folder);
}

#endif
