#include "table/DominoTilePlayAnimator.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// Drawn above the tiles at rest (order 0) while it moves.
constexpr int kMovingTileSortingOrder = 1;

}  // namespace

void DominoTilePlayAnimator::PerformDominoPlayAnimation(DominoTilePlay tilePlay) {
    engine::SceneObject* tile = tilePlay.DominoTileTransform();
    if (!tile) {
        GetWorld().GetLog().Error("DominoTilePlayAnimator was given a play without a tile.");
        return;
    }
    engine::SpriteRenderer* renderer = tile->GetComponent<engine::SpriteRenderer>();
    engine::ComponentRef<engine::SpriteRenderer> rendererRef;
    if (renderer) {
        rendererRef = engine::MakeComponentRef(renderer);
        renderer->sortingOrder = kMovingTileSortingOrder;
    }
    animatingTileRenderer = rendererRef;

    const float duration = dominoTilePlayAnimationDuration.Value();
    if (duration <= 0) {
        // Every part of the tile's placement is set below: its old one need
        // not be carried over.
        if (playedDominoesContainer) {
            tile->SetParent(playedDominoesContainer, false);
            playedDominoesContainer->SetLocalScale(dominoTableScale.Value());
        }
        tile->SetLocalPosition(tilePlay.TargetPosition());
        tile->SetRotation(tilePlay.TargetRotation().ZDegrees());
        tile->SetLocalScale(1.0f);
        FinishAnimation(rendererRef);
        return;
    }

    engine::TweenSequence sequence;
    if (playedDominoesContainer) {
        // The move starts from the hand: the tile keeps its place on screen.
        tile->SetParent(playedDominoesContainer, true);
        sequence.ScaleTo(*playedDominoesContainer, dominoTableScale.Value());
    }
    sequence.LocalMove(*tile, tilePlay.TargetPosition())
        .Rotate(*tile, tilePlay.TargetRotation())
        .ScaleTo(*tile, 1.0f)
        .Duration(duration)
        .OnComplete([self = RefTo(this), rendererRef] {
            if (self) self->FinishAnimation(rendererRef);
        });
    engine::Tweener::Of(GetWorld()).Play(std::move(sequence));
}

void DominoTilePlayAnimator::FinishAnimation(engine::ComponentRef<engine::SpriteRenderer> renderer) {
    // Each animation puts back the renderer it raised, so a play started
    // before the last one arrived cannot leave a tile drawn on top.
    if (renderer) renderer->sortingOrder = 0;
    if (animatingTileRenderer == renderer) animatingTileRenderer = {};
    onTileFinishedAnimatingMovement.Invoke();
}

void DominoTilePlayAnimator::Register(engine::TypeRegistry& registry) {
    using Self = DominoTilePlayAnimator;
    registry.Component<Self>("DominoTilePlayAnimator")
        .Field("playedDominoesContainer", &Self::playedDominoesContainer)
        .Field("dominoTableScale", &Self::dominoTableScale)
        .Field("dominoTilePlayAnimationDuration", &Self::dominoTilePlayAnimationDuration)
        .Event("onTileFinishedAnimatingMovement", &Self::onTileFinishedAnimatingMovement)
        .Operation("PerformDominoPlayAnimation", &Self::PerformDominoPlayAnimation);
}
