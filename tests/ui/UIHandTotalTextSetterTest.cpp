/*
 * Checks the text written for a hand of tiles: the sum of both halves of each tile, with a plus
 * sign unless the lock flag is set, and nothing at all for an empty hand.
 */
#include "ui/UIHandTotalTextSetter.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"
#include "ui/UiFixtures.h"

TEST(UIHandTotalTextSetter, ShowsThePipTotalSignedUnlessLocked) {
    struct Case {
        std::vector<std::pair<int, int>> hand;
        bool locked;
        const char* text;
    };
    // The first hand gives 6 + 6 + 1 + 0 = 13. The double blank sums to zero but still shows "+0",
    // which keeps it apart from an empty hand. The text starts as "old", so an empty result proves
    // that it was overwritten.
    const Case cases[] = {
        {{{6, 6}, {1, 0}}, false, "+13"},
        {{{6, 6}, {1, 0}}, true, "13"},
        {{{0, 0}}, false, "+0"},
        {{}, false, ""},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        auto world = MakeTestWorld({R"({"format": 1, "assets": [
            {"id": "hand", "type": "DominoesRuntimeSetSO"},
            {"id": "locked", "type": "BoolVariableSO", "value": )" +
                                    std::string(c.locked ? "true" : "false") + R"(}],
          "scenes": [{"name": "S", "objects": [{"name": "H", "components": [
            {"type": "UIText", "id": "text", "text": "old"},
            {"type": "UIHandTotalTextSetter", "targetText": "#text", "dominoesHandToShowScoreFor": "@hand",
             "gameIsLocked": "@locked"}]}]}]})"});
        world->LoadScene("S");
        FillHand(*world, "hand", c.hand);
        world->FindObject("H")->GetComponent<UIHandTotalTextSetter>()->SetHandScoreText();
        EXPECT_EQ(world->FindObject("H")->GetComponent<engine::UIText>()->GetText(), c.text) << c.text;
    }
}
