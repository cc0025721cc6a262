// The program's options are read strictly: a value that is out of range, of
// the wrong kind or empty stops the program with status 2 and a message that
// says what is valid, instead of wrapping or being taken silently.
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"

// Each row is run as its own command and must give both status 2 and its message. The arguments
// are written as for a shell, so '' arrives as an empty value and ' 5' keeps its leading space.
TEST(CommandLine, BadValuesExitWithTwoAndSayWhatIsValid) {
    struct Case {
        const char* args;
        // A part of the expected output, not all of it. Rows that stop after "from 1 to " leave
        // the upper limit open, so that limit can change without touching them. Rows that spell
        // out the limit, such as 600000 or 16384, have to change with it.
        const char* message;
    } cases[] = {
        {"--headless --seed -1", "--seed: expected a whole number from 0 to 18446744073709551615, found \"-1\""},
        {"--headless --seed ''", "--seed: expected a whole number from 0 to 18446744073709551615, found \"\""},
        {"--headless --seed 18446744073709551616", "found \"18446744073709551616\""},     // 2^64: would wrap to 0
        {"--headless --seed 1180591620717411303424", "--seed: expected a whole number"},  // 2^70
        {"--headless --seed ' 5'", "--seed: expected a whole number"},
        {"--headless --seed 0x10", "--seed: expected a whole number"},
        {"--headless --frames -5", "--frames: expected a whole number from 1 to "},
        {"--headless --frames 0", "--frames: expected a whole number from 1 to "},
        {"--headless --frames 1.5", "--frames: expected a whole number from 1 to "},
        {"--headless --screenshot x.png --screenshot-at 1e3", "--screenshot-at: expected a whole number from 1"},
        {"--headless --size 540x+960", "--size: expected WIDTHxHEIGHT, each a whole number from 1 to 16384"},
        {"--headless --target ''", "--target: expected a whole number from 1 to "},
        {"--headless --target 0x64", "--target: expected a whole number from 1 to "},
        {"--headless --target 120", "--target 120: expected one of 100, 150, 200, 250, 300, 500"},
        {"--headless --bot-timeout ''", "--bot-timeout: expected a whole number from 1 to 600000"},
        {"arena --bot-timeout 1e3", "--bot-timeout: expected a whole number from 1 to 600000"},
        {"--headless --team-a ''", "team A: \"\" is not a computer player (known: "},
        {"--headless --team-b nobody", "team B: \"nobody\" is not a computer player (known: "},
        {"--headless --lang xx", "--lang: the game has no texts in \"xx\"; the languages are en, es, fr, pt"},
        {"--headless --config ''", "--config: expected a value, found an empty one"},
        {"--headless --trace ''", "--trace: expected a value, found an empty one"},
        {"--headless --script ''", "--script: expected a value"},
        {"--headless --data-dir ''", "--data-dir: expected a value"},
        {"settings --data-dir '' show", "--data-dir: expected a value"},
        {"wiring --scene ''", "--scene: expected a value"},
        {"wiring --channel ''", "--channel: expected a value"},
        {"arena --seed -1", "--seed: expected a whole number from 0 to 18446744073709551615"},
        {"arena --seed 1180591620717411303424", "--seed: expected a whole number from 0 to 18446744073709551615"},
        {"arena --seed 18446744073709551615 --matches 2", "--seed: with 2 matches the seeds go past"},
        {"arena --matches 100000001", "--matches: expected a whole number from 1 to 100000000"},
        {"arena --threads -2", "--threads: expected a whole number from 1 to 1024"},
        {"arena --team-a ''", "team A: \"\" is not a computer player (known: "},
    };
    // Several rows sit one step outside a limit: 18446744073709551616 is one more than the largest
    // seed, and 100000001 one more than the most matches. The arena row with the largest seed and
    // two matches is different: the seed itself is valid, but the second match would need the one
    // after it.
    for (const Case& c : cases) {
        const ProgramRun r = RunDominoes(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(CommandLine, TheEndsOfEachRangeAreAccepted) {
    // The largest seed is fine for the arena with one match, since no further seed is needed; with
    // two matches it is refused above. pt_BR is taken although the list of languages has only pt,
    // so a region after the language is allowed.
    for (const char* args : {"--headless --frames 1 --seed 0", "--headless --frames 1 --seed 18446744073709551615",
                             "--headless --frames 1 --lang pt_BR", "arena --matches 1 --seed 18446744073709551615"}) {
        const ProgramRun r = RunDominoes(args);
        // One frame does not finish a match, yet the status is 0, because a run bounded by
        // --frames has done what was asked.
        EXPECT_EQ(r.status, 0) << args << "\n" << r.output;
    }
}
