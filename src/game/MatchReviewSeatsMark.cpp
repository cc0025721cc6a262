/*
 * Compares the review's chosen group with this mark's own on each update, so the colour follows a
 * change of group without being told of it.
 */
#include "game/MatchReviewSeatsMark.h"

#include "game/MatchReviewSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIImage.h"

void MatchReviewSeatsMark::Update() {
    auto* image = Owner().GetComponent<engine::UIImage>();
    if (!image || !matchReview) return;
    const engine::Rgba color = matchReview->Seats() == group.name ? chosenColor : otherColor;
    // Only red, green and blue are taken from the configured colour; the image keeps its present
    // alpha.
    image->SetColor({color.r, color.g, color.b, image->GetColor().a});
}

void MatchReviewSeatsMark::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewSeatsMark;
    registry.Component<Self>("MatchReviewSeatsMark")
        .Field("matchReview", &Self::matchReview)
        .Required()
        .Field("group", &Self::group)
        .Field("chosenColor", &Self::chosenColor)
        .Field("otherColor", &Self::otherColor);
}
