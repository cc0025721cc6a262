#pragma once

#include "model/DominoTilePlay.h"
#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

// Moves a played tile from where it was (the hand) to its place on the table
// while the whole table eases to the current table scale: the tile becomes a
// child of the played-tiles holder where it is on screen, then position,
// rotation (the shortest way round) and scale go in one tween sequence of one
// duration, with the tween library's default ease-out. The moving tile is
// drawn above the others until it arrives; its arrival ends the play's
// presentation. With no time to move the tile is put in place at once, and
// where it was on screen is not worked out.
class DominoTilePlayAnimator : public engine::Component {
public:
    // The played-tiles holder; expected to be unrotated. Without one the tile
    // moves under the parent it has.
    engine::SceneObject* playedDominoesContainer = nullptr;
    // The current table scale (the scale adjuster's shared variable).
    FloatReference dominoTableScale;
    // Seconds; 0 or less puts the tile in place at once.
    FloatReference dominoTilePlayAnimationDuration;
    // Once per play, when the tile has reached its place.
    engine::CallbackList<> onTileFinishedAnimatingMovement;

    void PerformDominoPlayAnimation(DominoTilePlay tilePlay);
    // The renderer of the tile being animated; null between animations.
    engine::SpriteRenderer* AnimatingTileRenderer() const { return animatingTileRenderer.Get(); }

    static void Register(engine::TypeRegistry& registry);

private:
    void FinishAnimation(engine::ComponentRef<engine::SpriteRenderer> renderer);

    engine::ComponentRef<engine::SpriteRenderer> animatingTileRenderer;
};
