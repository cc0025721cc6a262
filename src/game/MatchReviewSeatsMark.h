#pragma once

#include <string>

#include "game/MatchReviewSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class TypeRegistry;
}

// Colours the UI image of its object by whether its group of seats ("human",
// "partner", "opponents" or "all") is the one the review judges: the
// toggle buttons of the review screen show which is chosen.
class MatchReviewSeatsMark : public engine::Component {
public:
    MatchReviewSO* matchReview = nullptr;
    ReviewSeatGroup group;
    engine::Rgba chosenColor{0.85f, 0.62f, 0.2f, 1};
    engine::Rgba otherColor{0.16f, 0.45f, 0.30f, 1};

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;
};
