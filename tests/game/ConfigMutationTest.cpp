// Single mutations of the shipped configuration, each a fault once found by
// attacking it: every one is a load error that names the file, the JSON path
// and what was expected, or (when the game can still run) a match that plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/World.h"

namespace {

// One textual change to one configuration file. The text to replace has to occur in the file
// exactly as written here, spaces and line breaks included.
struct Mutation {
    const char* name;
    const char* file;  // the end of the file's path
    const char* from;  // replaced once
    const char* to;
};

// The shipped documents with one mutation applied.
std::vector<engine::ConfigDocument> Mutated(const Mutation& m) {
    std::vector<engine::ConfigError> errors;
    std::vector<engine::ConfigDocument> docs = ReadWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    EXPECT_TRUE(errors.empty());
    for (engine::ConfigDocument& d : docs) {
        // The length is compared first because the subtraction below is unsigned: for a path
        // shorter than the wanted ending it would wrap to a huge position, and compare would
        // throw.
        if (d.file.size() < std::string(m.file).size() ||
            d.file.compare(d.file.size() - std::string(m.file).size(), std::string::npos, m.file) != 0)
            continue;
        // Finds the first occurrence, so a text that appears several times in the file is changed
        // in one place.
        const size_t at = d.text.find(m.from);
        if (at == std::string::npos) {
            // A mutation whose text is no longer in the configuration fails the test here, instead
            // of quietly running the unchanged documents.
            ADD_FAILURE() << m.name << ": \"" << m.from << "\" is not in " << m.file;
        } else {
            d.text.replace(at, std::string(m.from).size(), m.to);
        }
        // The first file that matches is the one changed; the remaining documents go back as they
        // were read.
        return docs;
    }
    ADD_FAILURE() << m.name << ": no file " << m.file;
    return docs;
}

// The expected text is a part of the message, not all of it, so it can leave out details such as
// the exact position in the file.
struct BrokenMutation {
    Mutation mutation;
    const char* expected;  // in an error naming the file
};

}  // namespace

TEST(ConfigMutation, EachIsALoadErrorNamingFilePathAndWhatWasExpected) {
    // The cases cover unreadable JSON (1e999 is beyond the largest double, about 1.8e308), a wrong
    // kind of value, a number out of range, a missing reference and an unknown word. For the bonus
    // the faulty number sits in the variable, but the error is expected at the field that refers
    // to it, where the range of 0 to 100000 is known.
    const BrokenMutation cases[] = {
        {{"number beyond a double", "assets/variables.json", R"("value": true)", R"("value": 1e999)"},
         "assets/variables.json: not valid JSON: the number 1e999 at line"},
        {{"callback list given as null", "assets/flow.json", R"("onTurnPassed": ["@turnPassed.Raise"])",
          R"("onTurnPassed": null)"},
         "/onTurnPassed: expected an array of connections, found null"},
        {{"callback list given as a number", "scenes/Game.json",
          R"("onDominoTilesFinishedInstantiating": ["#dealer.DistributeTilesToHands"])",
          R"("onDominoTilesFinishedInstantiating": 3)"},
         "/onDominoTilesFinishedInstantiating: expected an array of connections, found the integer 3"},
        {{"highest tile value beyond the set", "scenes/Game.json", R"("maximumValueToInstance": 6)",
          R"("maximumValueToInstance": 100000)"},
         "/maximumValueToInstance: expected a whole number from 0 to 6, found 100000"},
        {{"lowest tile value far below the set", "scenes/Game.json", R"("minimumValueToInstance": 0)",
          R"("minimumValueToInstance": -2147483648)"},
         "/minimumValueToInstance: expected a whole number from 0 to 6, found -2147483648"},
        {{"bonus points that would overflow a score", "assets/flow.json",
          R"({"id": "capicuaBonusPoints", "type": "IntVariableSO", "value": 25})",
          R"({"id": "capicuaBonusPoints", "type": "IntVariableSO", "value": 2147483647})"},
         "/capicuaBonusPointsAmount: expected a whole number from 0 to 100000, found 2147483647 (the value of "
         "\"@capicuaBonusPoints\", "},
        {{"more seats to wait for than the table has", "scenes/Game.json", R"("numberOfSeatsToCheck": 1)",
          R"("numberOfSeatsToCheck": 5)"},
         "/numberOfSeatsToCheck: expected a whole number from 1 to 4, found 5"},
        {{"a reference left out", "scenes/Game.json", R"("playerDominoHand": "@hand0",)", ""},
         "(instance of \"seatTurns\", /templates/0/object/components/1/playerDominoHand): PlayerTurnHandler "
         "needs \"playerDominoHand\" (missing)"},
        {{"a hand given as a number", "scenes/Game.json",
          R"("playerHandSets": ["@hand0", "@hand1", "@hand2", "@hand3"])",
          R"("playerHandSets": ["@hand0", "@hand1", 2, "@hand3"])"},
         "/playerHandSets/2: expected \"@id\" of DominoesRuntimeSetSO, found the integer 2"},
        {{"a review text naming no part", "scenes/Game.review.json", R"("part": "summary")", R"("part": "sumary")"},
         "/part: expected one of \"step\" \"decision\" \"summary\" \"costliest\", found the string \"sumary\""},
        {{"a review toggle naming no seats", "scenes/Game.review.json", R"("arg": "opponents")", R"("arg": "rivals")"},
         "expected one of \"human\" \"partner\" \"opponents\" \"all\", found the string \"rivals\""},
    };
    for (const BrokenMutation& c : cases) {
        std::vector<engine::ConfigError> errors;
        auto world = CreateGameWorldFromDocuments(Mutated(c.mutation), 1, errors);
        // A refused configuration gives no world at all, and the reasons arrive in the error list.
        EXPECT_FALSE(world) << c.mutation.name;
        std::string all;
        // The messages are joined into one text, so the test depends neither on how many errors
        // one mutation causes nor on their order.
        for (const auto& e : errors) all += e.ToString() + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.mutation.name << ":\n" << all;
        // Checked apart because most of the expected texts hold just the JSON path and not the
        // file.
        EXPECT_NE(all.find(c.mutation.file), std::string::npos) << c.mutation.name;
    }
}

// Without the list that empties the hands, the sets keep the last round's
// tiles past their destruction: they must read as gone, and the match plays.
TEST(ConfigMutation, HandsNotClearedBetweenRoundsHoldNoDestroyedTile) {
    // The replaced text takes its trailing comma with it, so the JSON stays valid and the
    // configuration must still load.
    const Mutation m{"no clearing of the sets", "scenes/Game.json",
                     R"("onDominoTilesWillStartToInstantiate": [
           "@fullSet.RemoveAll", "@hand0.RemoveAll", "@hand1.RemoveAll", "@hand2.RemoveAll", "@hand3.RemoveAll",
           "@tableSet.RemoveAll", "@side0Set.RemoveAll", "@side1Set.RemoveAll"
         ],)",
                     ""};
    std::vector<std::string> errors;
    auto table = MatchTable::Create(Mutated(m), MatchSetup{}, errors);
    // This mutation has to load without a single error, so whatever was reported becomes a test
    // failure before the table is checked.
    for (const auto& e : errors) ADD_FAILURE() << e;
    ASSERT_TRUE(table);
    table->World().GetLog().SetEcho(false);
    MatchRunOptions run;
    run.seed = 5;
    int dealtHands = 0;
    // The observer is set before the match is played, so that the first deal is seen too.
    table->Trace().SetObserver([&](const MatchEvent& e) {
        if (e.kind != MatchEvent::Kind::Deal) return;
        for (int seat = 0; seat < 4; ++seat) {
            auto* hand = table->World().Asset<DominoesRuntimeSetSO>("hand" + std::to_string(seat));
            ASSERT_TRUE(hand);
            // A fresh deal is seven tiles. If two destroyed tiles from the last round were still
            // counted, the hand would hold nine.
            EXPECT_EQ(hand->items.size(), 7u) << "round " << e.round;
            ++dealtHands;
        }
    });
    const MatchOutcome outcome = table->PlayMatch(run);
    EXPECT_EQ(outcome.end, MatchOutcome::End::Match);
    // Each deal adds four hands, so more than four proves a second deal. The first round alone
    // shows nothing, as there are no earlier tiles to be left over.
    EXPECT_GT(dealtHands, 4) << "more than one round was dealt";
}
