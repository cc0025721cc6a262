#pragma once

// The shipped configuration with the table's screens and controls that live
// on across rounds, or are renewed in place, built anew every round instead:
// the reference a faster table must look exactly like.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/ConfigLoader.h"

inline std::vector<engine::ConfigDocument> TableBuiltEveryRound(std::vector<engine::ConfigDocument> documents) {
    struct Root {
        const char* name;
        const char* flag;
    };
    const Root roots[] = {
        {"ScorePanel", "persistent"},          {"OtherSeatsPassNotices", "persistent"},
        {"BonusNotices", "persistent"},        {"RoundEndScreen", "persistent"},
        {"MatchEndScreen", "persistent"},      {"Startup", "persistent"},
        {"BetweenRounds", "persistent"},       {"ScorePanelUpdates", "renewedInPlace"},
        {"TurnNotices", "renewedInPlace"},     {"RoundEndScreenStart", "renewedInPlace"},
        {"RoundEndButtons", "renewedInPlace"}, {"MatchEndButtons", "renewedInPlace"},
        {"KeyboardPlay", "renewedInPlace"},    {"HintButton", "renewedInPlace"},
        {"GearButton", "renewedInPlace"},      {"HouseAdverts", "renewedInPlace"},
    };
    int found = 0;
    for (engine::ConfigDocument& d : documents)
        for (const Root& r : roots) {
            const std::string name = std::string("\"name\": \"") + r.name + "\"";
            const std::string flagged = name + ", \"" + r.flag + "\": true";
            for (size_t at = d.text.find(flagged); at != std::string::npos; at = d.text.find(flagged, at)) {
                d.text.replace(at, flagged.size(), name);
                ++found;
            }
        }
    EXPECT_EQ(found, static_cast<int>(std::size(roots))) << "each root once, as the configuration marks it";
    return documents;
}
