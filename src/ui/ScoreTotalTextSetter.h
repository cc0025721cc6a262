#pragma once

#include <string>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"

namespace engine {
class UIText;
}

// A total that runs a burst of random numbers, one per physics step, before
// it settles on its value with a prefix and a suffix. With
// countFromStartValue the running digits count from startValue up to the
// value instead, so they never show a score that cannot be.
class ScoreTotalTextSetter : public engine::Component {
public:
    // The final text appears numberOfShifts physics steps after the call;
    // the N-th random number is replaced in the same step, so N − 1 show.
    void SetScoreResumeText();

    static void Register(engine::TypeRegistry& registry);

protected:
    // Kept across rounds, it draws the same digits as one built anew.
    void OnSceneRebuilt() override { random_.Seed(kSeed); }

private:
    static constexpr uint64_t kSeed = 0x5c0e;
    engine::Routine RunTextAnimation(int numberOfFixedFrames);

    engine::UIText* targetText = nullptr;
    IntReference numberOfShifts;
    IntReference endValue;
    IntReference smallestRandomValue;  // inclusive
    IntReference biggestRandomValue;   // exclusive
    std::string prependingTextOnEnd;
    std::string appendingTextOnEnd;
    bool countFromStartValue = false;
    IntReference startValue;
    // Its own numbers: the running digits are only for show and leave the
    // game's draws (deal, computer players) alone.
    engine::Random random_{kSeed};
};
