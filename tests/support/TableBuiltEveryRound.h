#pragma once

// The shipped configuration with the table's screens and controls that live
// on across rounds, or are renewed in place, built anew every round instead:
// the reference a faster table must look exactly like.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/engine/ConfigLoader.h"

inline std::vector<engine::ConfigDocument> TableBuiltEveryRound(std::vector<engine::ConfigDocument> documents) {
    const std::regex kept(
        R"re(("name": "(ScorePanel|OtherSeatsPassNotices|BonusNotices|RoundEndScreen|MatchEndScreen|Startup|BetweenRounds)"), "persistent": true)re");
    const std::regex inPlace(
        R"re(("name": "(ScorePanelUpdates|TurnNotices|RoundEndScreenStart|RoundEndButtons|MatchEndButtons|KeyboardPlay|HintButton|GearButton|HouseAdverts)"), "renewedInPlace": true)re");
    int changed = 0;
    for (engine::ConfigDocument& d : documents) {
        const std::string text = std::regex_replace(std::regex_replace(d.text, kept, "$1"), inPlace, "$1");
        changed += text != d.text;
        d.text = text;
    }
    EXPECT_EQ(changed, 4) << "they live in Game.ui.json, Game.ads.json, Game.hint.json and Game.settings.json";
    return documents;
}
