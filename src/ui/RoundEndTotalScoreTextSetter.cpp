/*
 * Adds the hands' pips to the base score, then starts a routine that shows random numbers, the
 * true total and finally raises the finished event. The total is worked out before the routine
 * starts, so hands that change during the animation do not alter the result.
 */
#include "ui/RoundEndTotalScoreTextSetter.h"

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include "platform/engine/World.h"
#include "platform/ui/UIText.h"

void RoundEndTotalScoreTextSetter::SetRoundEndScoreText() {
    int total = baseScoreToStartFrom.Value();
    for (const DominoesRuntimeSetSO* hand : dominoesHands) total += hand->GetCurrentSetTotalScore();
    StartRoutine(SetScoreTextWithAnimatedShifts(total, baseScoreToStartFrom.Value()));
}

engine::Routine RoundEndTotalScoreTextSetter::SetScoreTextWithAnimatedShifts(int totalScore, int baseScore) {
    // The upper bound is exclusive. With a base of 10 and a total of 40, the limited range is 15
    // to 44.
    const int lower = limitScoreTextShiftsToTotals ? baseScore + 5 : 23;
    const int upper = limitScoreTextShiftsToTotals ? totalScore + 5 : 155;
    // The number of changes is read again on every pass, so altering it during the animation
    // shortens or lengthens the run. With 3 changes, the final text follows the third wait.
    for (int shifts = 0; shifts < numberOfChangesBeforeFinalTextSet.Value(); ++shifts) {
        std::string shown = std::to_string(random_.Range(lower, upper));
        targetText->SetText(decorateFinalScoreText ? WrapStringInDahes(shown) : shown);
        co_await engine::WaitForPhysicsStep{};
    }
    // With no changes to show, the routine reaches this point without waiting for a physics step.
    std::string final = std::to_string(totalScore);
    targetText->SetText(decorateFinalScoreText ? WrapStringInDahes(final) : final);
    // Raised after the final text is set, so listeners find the total already in place.
    onScoreSetAnimationFinished.Invoke();
}

std::string RoundEndTotalScoreTextSetter::WrapStringInDahes(const std::string& text) const {
    return "- " + text + " -";
}

void RoundEndTotalScoreTextSetter::Register(engine::TypeRegistry& registry) {
    using Self = RoundEndTotalScoreTextSetter;
    registry.Component<Self>("RoundEndTotalScoreTextSetter")
        .Field("targetText", &Self::targetText)
        .Field("dominoesHands", &Self::dominoesHands)
        .Field("baseScoreToStartFrom", &Self::baseScoreToStartFrom)
        // Fewer than one: the final text at once.
        .Field("numberOfChangesBeforeFinalTextSet", &Self::numberOfChangesBeforeFinalTextSet,
               engine::Range{INT32_MIN, 1000})
        .Field("decorateFinalScoreText", &Self::decorateFinalScoreText)
        .Field("limitScoreTextShiftsToTotals", &Self::limitScoreTextShiftsToTotals)
        .Event("onScoreSetAnimationFinished", &Self::onScoreSetAnimationFinished)
        .Operation("SetRoundEndScoreText", &Self::SetRoundEndScoreText);
}
