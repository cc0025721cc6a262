#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {

class SceneObject;
class World;

// How a tween's progress (0..1 of its time) maps to the share of the way done.
enum class Ease { Linear, OutQuad, OutCubic, InOutQuad };
float EaseValue(Ease ease, float t);

// A set of tweens that start together and last one duration: local position,
// world rotation (turning the shortest way round) and uniform local scale of
// scene objects. Start values are taken when the sequence is played. Built
// with the chained calls, then handed to Tweener::Play.
class TweenSequence {
public:
    TweenSequence& LocalMove(SceneObject& target, Vec3 to);
    TweenSequence& Rotate(SceneObject& target, float worldDegrees);
    TweenSequence& Rotate(SceneObject& target, Quat worldRotation) { return Rotate(target, worldRotation.ZDegrees()); }
    TweenSequence& ScaleTo(SceneObject& target, float uniformScale);
    // Seconds; 0 or less ends the sequence at the next frame.
    TweenSequence& Duration(float seconds);
    // Ease-out (OutQuad) unless chosen otherwise.
    TweenSequence& SetEase(Ease ease);
    // Called once the last step has put every target at its end value. Not
    // called when the sequence is killed or one of its targets dies first.
    TweenSequence& OnComplete(std::function<void()> onComplete);

    size_t TweenCount() const { return tweens_.size(); }
    float DurationSeconds() const { return duration_; }

private:
    friend class Tweener;
    enum class Kind { LocalPosition, Rotation, Scale };
    struct Tween {
        Kind kind;
        ObjectRef target;
        Vec3 from{}, to{};      // position or scale
        float fromDegrees = 0;  // rotation: start and the signed way to go
        float byDegrees = 0;
    };
    std::vector<Tween> tweens_;
    float duration_ = 0.3f;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> onComplete_;
    float elapsed_ = 0;
    uint64_t id_ = 0;
};

// The world's running tween sequences, stepped at the start of every frame
// with that frame's time, so a frame's drawing shows their new values. A
// sequence whose target object has died is dropped silently.
class Tweener {
public:
    // The world's tweener, made and hooked into the frame on first use.
    static Tweener& Of(World& world);

    using Handle = uint64_t;
    // Takes the start values now; the first step comes with the next frame.
    Handle Play(TweenSequence sequence);
    void Kill(Handle handle);
    bool IsPlaying(Handle handle) const;
    size_t PlayingCount() const { return sequences_.size(); }

    // Moves every sequence on by `seconds`; completions run after all steps.
    void Advance(float seconds);

private:
    std::vector<TweenSequence> sequences_;
    uint64_t nextId_ = 1;
};

// The signed turn in degrees from `from` to `to` the shortest way round,
// in [-180, 180).
float ShortestTurnDegrees(float from, float to);

}  // namespace engine
