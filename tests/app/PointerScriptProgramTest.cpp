// Headless runs in which the human at seat 0 plays by scripted pointer drags.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunProgram.h"

namespace {

// The trace of a headless seed-5 run of `frames` frames in which the human
// plays by the pointer script `lines`; the run must succeed. A first start
// outside Europe, so that no consent screen waits for the player.
std::string TraceOfPointerScript(const std::string& name, const std::string& lines, int frames) {
    const auto script = TempPath(name + ".txt"), trace = TempPath(name + ".jsonl"), data = TempPath(name + "-data");
    std::ofstream(script) << lines;
    ProgramRun r = RunDominoes("--headless --seed 5 --frames " + std::to_string(frames) + " --pointer-script " +
                                   script.string() + " --trace " + trace.string() + " --data-dir " + data.string(),
                               "TZ=UTC");
    EXPECT_EQ(r.status, 0) << r.output;
    std::string text = ReadTextFile(trace);
    std::filesystem::remove(script);
    std::filesystem::remove(trace);
    std::filesystem::remove_all(data);
    return text;
}

}  // namespace

TEST(PointerScriptProgram, ADraggedTileIsTheHumansPlay) {
    // Seed 5: seat 3 opens with the double six; seat 0's hand is laid out
    // 4-4, 6-1, 6-0, ... left to right around the middle (one unit apart),
    // so 6-1 lies two tiles left of the middle.
    const std::string text = TraceOfPointerScript("drag",
                                                  "200 press -2 -7.9 world   # 6-1\n"
                                                  "205 move -0.5 -3 world\n"
                                                  "215 move 0 0.6 world      # the area above the double\n"
                                                  "240 release 0 0.6 world\n",
                                                  400);
    // The positions above are for this deal and opening; if they changed,
    // the drag must be aimed anew.
    ASSERT_NE(text.find(R"("hands":[["4-4","6-1","6-0")"), std::string::npos) << "seed 5 deals differently:\n" << text;
    ASSERT_NE(text.find(R"({"event":"play","seat":3,"tile":"6-6")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"event":"play","seat":0,"tile":"6-1","end":0,"ends":[1,6]})"), std::string::npos) << text;
}

TEST(PointerScriptProgram, WithoutADragTheHumansTurnStaysOpen) {
    // The same tile let go over the empty felt, then a cancelled touch.
    const std::string text = TraceOfPointerScript("miss",
                                                  "200 press -2 -7.9 world\n"
                                                  "210 release 3 3 world\n"
                                                  "220 touch-down -2 -7.9 world\n"
                                                  "230 touch-cancel 0 0.6 world\n",
                                                  600);
    EXPECT_EQ(text.find(R"("seat":0,"tile")"), std::string::npos) << text;
    EXPECT_EQ(text.rfind(R"({"event":"turn","seat":0})"), text.rfind(R"({"event":"turn")")) << text;
}

TEST(PointerScriptProgram, BadPointerScriptsAreReportedWithExitTwo) {
    const auto script = TempPath("badpointer.txt");
    std::ofstream(script) << "10 press 1 1\n11 poke 1 1\n12 move 1\n13 key\n14 key Page-Up\n";
    ProgramRun r = RunDominoes("--headless --pointer-script " + script.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("line 2: unknown action \"poke\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 3: expected FRAME ACTION X Y"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 4: expected FRAME key NAME"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 5: expected FRAME key NAME"), std::string::npos) << r.output;
    EXPECT_EQ(RunDominoes("--headless --pointer-script /no/such/file").status, 2);
    ProgramRun both = RunDominoes("--headless --pointer-script " + script.string() + " --script " + script.string());
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.output.find("give one of them"), std::string::npos) << both.output;
    std::filesystem::remove(script);
}

TEST(PointerScriptProgram, NothingIsPlayedWhileTheSettingsCoverTheTable) {
    // Seed 5: seat 3 opens, after its 0.6 s turn delay. The gear (top right)
    // is tapped within that delay, the menu's Settings (192 points below the
    // middle), and the settings' Back button 5 s later.
    const std::string taps =
        "10 press 496 916\n11 release 496 916\n"
        "14 press 270 288\n15 release 270 288\n"
        "311 press 270 310\n312 release 270 310\n";
    const std::string atOpen = TraceOfPointerScript("cover-open", taps, 12);
    const std::string atClose = TraceOfPointerScript("cover-close", taps, 312);
    ASSERT_NE(atOpen.find(R"({"event":"turn","seat":3})"), std::string::npos) << atOpen;
    EXPECT_EQ(atClose, atOpen) << "the game went on behind the settings";
    // Closed, the opener's turn goes on and its delay ends.
    const std::string after = TraceOfPointerScript("cover-after", taps, 360);
    EXPECT_EQ(after.find(atOpen), 0u);
    EXPECT_NE(after.find(R"({"event":"play","seat":3,"tile":"6-6")"), std::string::npos) << after;
}

TEST(PointerScriptProgram, EscapeInTheScriptOpensTheMenuAndTheGameWaits) {
    // As the gear above, by the keyboard: Escape within seat 3's opening delay,
    // Escape again 5 s later.
    const std::string keys = "10 key Escape\n310 key Escape\n";
    const std::string atOpen = TraceOfPointerScript("escape-open", keys, 12);
    EXPECT_EQ(TraceOfPointerScript("escape-close", keys, 310), atOpen) << "the game went on behind the menu";
    const std::string after = TraceOfPointerScript("escape-after", keys, 360);
    EXPECT_NE(after.find(R"({"event":"play","seat":3,"tile":"6-6")"), std::string::npos) << after;
}

TEST(PointerScriptProgram, HInTheScriptWritesTheHint) {
    // Seed 5: by frame 200 the human's turn is open (see the drag above).
    const std::string text = TraceOfPointerScript("hint", "200 key H\n", 210);
    EXPECT_NE(text.find(R"({"event":"hint","seat":0,"tile":")"), std::string::npos) << text;
}

TEST(PointerScriptProgram, TheHandIsPlayedByKeys) {
    // Seed 5: the human's turn is open by frame 200; Return plays the first
    // playable tile (a second Return picks the first end if both fit).
    const std::string text =
        TraceOfPointerScript("keys", "200 key Right\n201 key Left\n203 key Return\n206 key Return\n", 230);
    EXPECT_NE(text.find(R"({"event":"play","seat":0,"tile":")"), std::string::npos) << text;
}
