/*
 * Animates a number in a text: a request starts a routine that rewrites the text after each
 * physics step and then writes the end value between its prefix and suffix. The number of steps is
 * fixed when the request is made, while the start, the end and the random bounds are read again at
 * each step.
 */
#include "ui/ScoreTotalTextSetter.h"

#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include "platform/engine/World.h"
#include "platform/ui/UIText.h"

void ScoreTotalTextSetter::SetScoreResumeText() { StartRoutine(RunTextAnimation(numberOfShifts.Value())); }

engine::Routine ScoreTotalTextSetter::RunTextAnimation(int numberOfFixedFrames) {
    // A count of zero or less skips the loop, so the final text is written without waiting for a
    // physics step.
    for (int i = 0; i < numberOfFixedFrames; ++i) {
        co_await engine::WaitForPhysicsStep{};
        int shown = 0;
        if (countFromStartValue) {
            const long from = startValue.Value(), to = endValue.Value();
            // Multiplying before dividing keeps the integer steps even: 10 to 50 in 4 steps gives
            // 20, 30, 40 and 50, the last replaced at once by the final text.
            shown = static_cast<int>(from + (to - from) * (i + 1) / numberOfFixedFrames);
        } else {
            shown = random_.Range(smallestRandomValue.Value(), biggestRandomValue.Value());
        }
        targetText->SetText(std::to_string(shown));
    }
    targetText->SetText(prependingTextOnEnd + std::to_string(endValue.Value()) + appendingTextOnEnd);
}

void ScoreTotalTextSetter::Register(engine::TypeRegistry& registry) {
    using Self = ScoreTotalTextSetter;
    registry.Component<Self>("ScoreTotalTextSetter")
        .Field("targetText", &Self::targetText)
        .Field("numberOfShifts", &Self::numberOfShifts, engine::Range{INT32_MIN, 1000})  // below 1: none
        .Field("endValue", &Self::endValue)
        .Field("smallestRandomValue", &Self::smallestRandomValue)
        .Field("biggestRandomValue", &Self::biggestRandomValue)
        .Field("prependingTextOnEnd", &Self::prependingTextOnEnd)
        .Field("appendingTextOnEnd", &Self::appendingTextOnEnd)
        .Field("countFromStartValue", &Self::countFromStartValue)
        .Field("startValue", &Self::startValue)
        .Operation("SetScoreResumeText", &Self::SetScoreResumeText);
}
