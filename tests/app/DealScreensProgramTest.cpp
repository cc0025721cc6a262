// The menu's deal by number and recent matches in the program, worked by
// scripted keys as a player at a keyboard would: the typed seed deals as
// --seed does, and pictures of both screens in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/art/Image.h"
#include "support/RunProgram.h"

namespace {

// Escape opens the menu on Continue; Down three times reaches Deal by number,
// four times Recent matches.
std::string MenuKeys(int downs) {
    std::string keys = "10 key Escape\n";
    for (int i = 0; i < downs; ++i) keys += std::to_string(12 + 2 * i) + " key Down\n";
    return keys + std::to_string(12 + 2 * downs) + " key Return\n";
}

// The seed entry over the match in progress: the question (Return: yes),
// then `digits` one key every two frames from frame 24.
std::string SeedKeys(const std::string& digits) {
    std::string keys = MenuKeys(3) + "20 key Return\n";
    for (size_t i = 0; i < digits.size(); ++i)
        keys += std::to_string(24 + 2 * i) + " key " + std::string(1, digits[i]) + "\n";
    return keys;
}

}  // namespace

TEST(DealScreensProgram, ASeedTypedByKeysDealsAsTheSeedOptionDoes) {
    const auto script = TempPath("seed-keys.txt"), trace = TempPath("seed-keys.jsonl"),
               seeded = TempPath("seed-option.jsonl"), data = TempPath("seed-keys-data");
    std::ofstream(script) << SeedKeys("9001") << "40 key Return\n";
    const ProgramRun typed = RunDominoes("--headless --seed 5 --frames 60 --pointer-script " + script.string() +
                                             " --trace " + trace.string() + " --data-dir " + data.string(),
                                         "TZ=UTC");
    ASSERT_EQ(typed.status, 0) << typed.output;
    const ProgramRun option = RunDominoes("--headless --until round --seed 9001 --trace " + seeded.string() +
                                          " --data-dir " + data.string() + "-option");
    ASSERT_EQ(option.status, 0) << option.output;
    const std::vector<std::string> deals = DealLines(TextLines(trace));
    const std::vector<std::string> expected = DealLines(TextLines(seeded));
    ASSERT_EQ(deals.size(), 2u) << ReadTextFile(trace);  // seed 5's, then the typed one's
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(deals[1], expected[0]);
    EXPECT_NE(deals[0], deals[1]);
    for (const auto& p : {script, trace, seeded}) std::filesystem::remove(p);
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(data.string() + "-option");
}

#if DOMINOES_HAS_SDL

TEST(DealScreensProgram, PicturesOfBothScreensInEveryLanguage) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dominoes-screens";
    std::filesystem::create_directories(folder);
    const auto data = TempPath("deal-screens-data");
    std::filesystem::create_directories(data / "matches");
    // Eight kept matches: two pages.
    for (int i = 1; i <= 8; ++i)
        std::ofstream(data / "matches" / ("00000" + std::to_string(i) + ".json"))
            << R"({"format": 1, "seed": )" << 1000000007ull * static_cast<uint64_t>(i)
            << R"(, "partner": "hard", "opponents": ")" << (i % 2 ? "expert" : "normal")
            << R"(", "target": 200, "human": true, "finished": true, "scores": [)" << (i % 3 ? "203, 150" : "96, 212")
            << R"(], "moves": ["0 6-6 0"]})";
    struct Shot {
        const char* name;
        std::string keys;
        long frame;
    };
    // The seed screen after the twenty digits of the largest seed and one
    // more, refused; the list of recent matches on its first page.
    const Shot shots[] = {{"seed", SeedKeys("184467440737095516159"), 70}, {"recent", MenuKeys(4), 30}};
    for (const char* language : {"en", "es", "fr", "pt"}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.name) + " " + language);
            const auto script = TempPath("deal-screens.txt");
            std::ofstream(script) << shot.keys;
            const std::filesystem::path png = folder / (std::string(shot.name) + "-program-" + language + ".png");
            const ProgramRun r = RunDominoes("--headless --seed 5 --lang " + std::string(language) + " --frames " +
                                                 std::to_string(shot.frame) + " --pointer-script " + script.string() +
                                                 " --data-dir " + data.string() + " --screenshot " + png.string(),
                                             "TZ=UTC");
            ASSERT_EQ(r.status, 0) << r.output;
            art::Image image;
            ASSERT_EQ(art::ReadPng(png.string(), image), "");
            EXPECT_EQ(image.Width(), 540);
            EXPECT_EQ(image.Height(), 960);
            std::printf("%s screen (%s): %s\n", shot.name, language, png.string().c_str());
            std::filesystem::remove(script);
        }
    }
    std::filesystem::remove_all(data);
}

#endif
