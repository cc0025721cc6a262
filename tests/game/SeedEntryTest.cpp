// Playing a deal by its number from the menu of the shipped Game scene: the
// seed typed by keys or digit buttons starts the match --seed deals, with the
// stored choices; an empty or too large number is refused with its message.
#include "game/SeedEntry.h"

#include <gtest/gtest.h>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "model/GameEventSO.h"
#include "model/GameTrace.h"
#include "model/Variables.h"
#include "platform/input/HeadlessInput.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"

namespace {

// The largest value of a 64-bit unsigned seed, twenty digits long. One more, ending in 16, has as
// many digits but no longer fits.
constexpr const char* kLargestSeed = "18446744073709551615";

// The key is scheduled for the frame after the current one, so it takes effect only once frames
// run; the second frame lets the screen react before the caller looks at it.
void Press(GameTable& t, const std::string& key) {
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
    t.Frames(2);
}

// Each character is a key press of its own and takes two frames; an empty string presses nothing.
void Type(GameTable& t, const std::string& digits) {
    for (const char c : digits) Press(t, std::string(1, c));
}

// Takes the player's way through the menu. With a match in progress the same two taps end at
// SeedAbandonScreen instead, so callers check which screen came up.
void OpenSeedScreen(GameTable& t) {
    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuSeedButton");
}

}  // namespace

TEST(SeedEntry, ATypedSeedStartsTheDealOfTheSeedOptionWithTheStoredChoices) {
    GameTable t("seed");
    // The trace is installed, and told to keep its lines, before the match starts; otherwise the
    // deal compared at the end would not be among them.
    auto trace = std::make_shared<GameTrace>();
    trace->KeepLines(true);
    t.world->SetService(trace);
    auto* choices = t.Asset<MatchChoicesSO>("matchChoices");
    // Only two fields of the current choices are changed. Both values are looked for again once
    // the match has started.
    MatchChoices stored = choices->Choices();
    stored.opponents = "easy";
    stored.target = 100;
    choices->SetChoices(stored);

    OpenSeedScreen(t);
    ASSERT_TRUE(t.Shown("SeedScreen"));
    EXPECT_FALSE(t.Shown("MenuScreen"));
    EXPECT_EQ(t.Text("SeedScreen/Message"), "");  // nothing refused before a try
    // Digit keys and the on-screen digits; Backspace and the delete button take one back.
    Type(t, std::string(kLargestSeed).substr(0, 18));
    // Eighteen digits, 184467440737095516, are in by now. The 9 is typed and taken back, 1 stays,
    // 3 is taken back and 5 stays, which gives the twenty digits ending in 1615.
    t.Tap("SeedScreen/Digit9");
    Press(t, "Backspace");
    t.Tap("SeedScreen/Digit1");
    t.Tap("SeedScreen/Digit3");
    t.Tap("SeedScreen/DeleteButton");
    t.Tap("SeedScreen/Digit5");
    EXPECT_EQ(t.Text("SeedScreen/Number/Digits"), kLargestSeed);
    Press(t, "Return");  // Start holds the focus
    EXPECT_FALSE(t.Shown("SeedScreen"));
    t.Frames(5);

    auto* journal = t.Asset<MatchJournalSO>("matchJournal");
    // Compared as a full unsigned 64-bit number: a seed passed through a signed or floating-point
    // type on its way would not arrive intact.
    EXPECT_EQ(journal->Journal().seed, 18446744073709551615ull);
    EXPECT_FALSE(journal->Journal().daily);
    EXPECT_EQ(journal->Journal().opponents, "easy");
    // The target and the computer player are read where the match uses them, so a choice that was
    // merely written to the journal would not pass.
    EXPECT_EQ(t.Asset<IntVariableSO>("matchWinningScore")->value, 100);
    EXPECT_EQ(t.Asset<PlayerTurnPlayProcessorSO>("seat1TurnProcessor")->TurnPlayAlgorithm()->Id(), "easy");
    const std::vector<std::string> deals = DealLines(trace->Lines());
    // The match is still in its first round, so there is one deal; the assertion also guards the
    // index used below.
    ASSERT_EQ(deals.size(), 1u);

    std::filesystem::create_directories(t.data);
    const std::filesystem::path traceFile = t.data / "seeded.jsonl";
    // A separate run of the program, given the same number on its command line, is the reference.
    // Only its first deal is compared, so it may trace more than one.
    const ProgramRun run = RunDominoes("--headless --until round --data-dir " + t.data.string() + " --seed " +
                                       kLargestSeed + " --trace " + traceFile.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> seededDeals = DealLines(TextLines(traceFile));
    ASSERT_FALSE(seededDeals.empty());
    EXPECT_EQ(deals[0], seededDeals[0]);
}

TEST(SeedEntry, AnEmptyOrTooLargeSeedIsRefusedWithItsMessage) {
    // `shown` differs from `typed` where the entry drops digits. A null message means that Start
    // is not tapped and that no message is expected.
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    // The number one above the largest can be typed in full and is turned down for its value,
    // whereas of twenty-one nines only twenty stay on the screen.
    const Case cases[] = {
        {"", "", "Type the deal's number first."},
        {"18446744073709551616", "18446744073709551616", "Too large: a deal's number goes up to 18446744073709551615."},
        {"999999999999999999999", "99999999999999999999",  // the 21st digit is refused at once
         "Too large: a deal's number goes up to 18446744073709551615."},
        {"007", "7", nullptr},  // leading zeros fall away; nothing refused yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new table for each case, so that no digits or message carry over from the one before.
        GameTable t("seed-bad");
        OpenSeedScreen(t);
        Type(t, c.typed);
        if (c.message) t.Tap("SeedScreen/SeedStartButton");
        EXPECT_TRUE(t.Shown("SeedScreen"));
        EXPECT_EQ(t.Text("SeedScreen/Number/Digits"), c.shown);
        EXPECT_EQ(t.Text("SeedScreen/Message"), c.message ? c.message : "");
        EXPECT_FALSE(t.Asset<BoolVariableSO>("matchInProgress")->value);  // no match started
        // In the empty case there is no digit to take back, yet the message has to go all the
        // same.
        Press(t, "Backspace");                                            // a change to the number clears the message
        EXPECT_EQ(t.Text("SeedScreen/Message"), "");
    }
}

TEST(SeedEntry, OverAMatchInProgressItAsksFirstAndCancelAndEscapeGoBack) {
    GameTable t("seed-abandon");
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/PlayButton");
    // Remembered so that the end of the test can tell the running match from a new one: both ways
    // back out must leave this seed in the journal.
    const uint64_t playing = t.Asset<MatchJournalSO>("matchJournal")->Journal().seed;
    OpenSeedScreen(t);
    ASSERT_TRUE(t.Shown("SeedAbandonScreen"));
    EXPECT_FALSE(t.Shown("SeedScreen"));
    t.Tap("SeedAbandonScreen/SeedAbandonNoButton");
    EXPECT_TRUE(t.Shown("MenuScreen"));
    // The question comes again at each opening while the match runs; an earlier Yes does not count
    // for the next one.
    t.Tap("MenuScreen/MenuSeedButton");
    t.Tap("SeedAbandonScreen/SeedAbandonYesButton");
    ASSERT_TRUE(t.Shown("SeedScreen"));
    Type(t, "42");
    t.Tap("SeedScreen/SeedCancelButton");
    EXPECT_FALSE(t.Shown("SeedScreen"));
    EXPECT_TRUE(t.Shown("MenuScreen"));
    t.Tap("MenuScreen/MenuSeedButton");
    t.Tap("SeedAbandonScreen/SeedAbandonYesButton");
    EXPECT_EQ(t.Text("SeedScreen/Number/Digits"), "");  // opens empty
    Press(t, "Escape");
    EXPECT_FALSE(t.Shown("SeedScreen"));
    EXPECT_TRUE(t.Shown("MenuScreen"));
    EXPECT_EQ(t.Asset<MatchJournalSO>("matchJournal")->Journal().seed, playing);  // the match goes on
}

TEST(SeedEntry, FitsEveryScreenShapeInEveryLanguage) {
    constexpr ScreenShape kShapes[] = {
        {"standard", 540, 960}, {"9x21", 540, 1260}, {"wide", 1000, 560}, {"tall", 360, 1400}};
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("seed-fit-") + language, language, shape.width, shape.height);
            OpenSeedScreen(t);
            // The first twenty digits are the largest seed and the final 9 is one too many, so the
            // longest number and a refusal message are laid out together without tapping Start.
            Type(t, "184467440737095516159");     // all twenty digits, and the refusal of one more
            // The lower bound keeps the check from passing on a screen that shows hardly any text.
            EXPECT_GE(t.CheckTextsFit(350), 20);  // title, explanation, number, message, keys
        }
    }
}
