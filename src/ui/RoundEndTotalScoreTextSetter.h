#pragma once

#include <string>
#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"

namespace engine {
class UIText;
}
class DominoesRuntimeSetSO;

// The round-end total: the base plus the pips of the hands, shown after a
// burst of random numbers (one per physics step, the first within the call),
// optionally wrapped in dashes.
class RoundEndTotalScoreTextSetter : public engine::Component {
public:
    engine::CallbackList<> onScoreSetAnimationFinished;

    void SetRoundEndScoreText();

    static void Register(engine::TypeRegistry& registry);

private:
    engine::Routine SetScoreTextWithAnimatedShifts(int totalScore, int baseScore);
    // "- " + text + " -"
    std::string WrapStringInDahes(const std::string& text) const;

    engine::UIText* targetText = nullptr;
    std::vector<DominoesRuntimeSetSO*> dominoesHands;
    IntReference baseScoreToStartFrom;
    IntReference numberOfChangesBeforeFinalTextSet;
    bool decorateFinalScoreText = true;
    // Random numbers from base + 5 to total + 4 instead of 23 to 154.
    bool limitScoreTextShiftsToTotals = false;
    // Its own numbers: the running digits are only for show and leave the
    // game's draws (deal, computer players) alone.
    engine::Random random_{0x70a1};
};
