/*
 * Moves, turns and scales scene objects over time. A TweenSequence gathers tweens and settings
 * through chained calls; Tweener::Play takes it by value, reads the objects' present state as
 * start values and gives it an id. Advance, called from a frame-start hook, writes the eased
 * values into the objects. A finished sequence leaves the list before its completion runs.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

// Time outside 0..1 is clamped first. At a quarter of the time OutQuad is already at 1 - 0.75 *
// 0.75 = 0.4375, InOutQuad only at 2 * 0.0625 = 0.125.
float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

// fmod keeps the sign of its dividend, so a negative remainder is lifted by 360 before the 180
// comes off again. From 350 to 10: -340 + 180 = -160, plus 360 is 200, less 180 is a turn of 20.
// Exactly half a turn gives -180.
float ShortestTurnDegrees(float from, float to) {
    float d = std::fmod(to - from + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

TweenSequence& TweenSequence::LocalMove(SceneObject& target, Vec3 to) {
    tweens_.push_back({Kind::LocalPosition, target.Ref(), {}, to});
    return *this;
}

TweenSequence& TweenSequence::Rotate(SceneObject& target, float worldDegrees) {
    Tween t{Kind::Rotation, target.Ref()};
    t.fromDegrees = worldDegrees;  // the target until the sequence is played
    tweens_.push_back(t);
    return *this;
}

TweenSequence& TweenSequence::ScaleTo(SceneObject& target, float uniformScale) {
    tweens_.push_back({Kind::Scale, target.Ref(), {}, {uniformScale, uniformScale, uniformScale}});
    return *this;
}

TweenSequence& TweenSequence::Duration(float seconds) {
    duration_ = seconds;
    return *this;
}

TweenSequence& TweenSequence::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

TweenSequence& TweenSequence::OnComplete(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    return *this;
}

Tweener& Tweener::Of(World& world) {
    if (Tweener* existing = world.Service<Tweener>()) return *existing;
    auto tweener = std::make_shared<Tweener>();
    Tweener* raw = tweener.get();
    World* w = &world;
    world.SetService(tweener);
    // The hook holds plain pointers: the tweener must stay alive as the world's service while the
    // hook can run.
    world.AddFrameStartHook([raw, w] { raw->Advance(w->GetTime().DeltaTime()); });
    return *raw;
}

Tweener::Handle Tweener::Play(TweenSequence sequence) {
    for (auto& t : sequence.tweens_) {
        SceneObject* o = t.target.Get();
        if (!o) continue;
        switch (t.kind) {
            case TweenSequence::Kind::LocalPosition: t.from = o->LocalPosition(); break;
            case TweenSequence::Kind::Scale: t.from = o->LocalScale(); break;
            case TweenSequence::Kind::Rotation: {
                // Rotate left the target angle in fromDegrees; it is read out before the start
                // angle overwrites it.
                const float target = t.fromDegrees;
                t.fromDegrees = o->Rotation();
                t.byDegrees = ShortestTurnDegrees(t.fromDegrees, target);
                break;
            }
        }
    }
    sequence.elapsed_ = 0;
    // Ids are not reused, so killing a handle whose sequence has ended touches no other.
    sequence.id_ = nextId_++;
    const Handle handle = sequence.id_;
    sequences_.push_back(std::move(sequence));
    return handle;
}

void Tweener::Kill(Handle handle) {
    std::erase_if(sequences_, [&](const TweenSequence& s) { return s.id_ == handle; });
}

bool Tweener::IsPlaying(Handle handle) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [&](const TweenSequence& s) { return s.id_ == handle; });
}

void Tweener::Advance(float seconds) {
    if (sequences_.empty()) return;
    std::vector<std::function<void()>> completions;
    std::vector<Handle> finished;
    for (TweenSequence& s : sequences_) {
        // One dead target drops the whole sequence. A sequence without tweens passes this test and
        // just waits out its duration before completing.
        const bool alive = std::all_of(s.tweens_.begin(), s.tweens_.end(),
                                       [](const TweenSequence::Tween& t) { return static_cast<bool>(t.target); });
        if (!alive) {
            finished.push_back(s.id_);
            continue;
        }
        s.elapsed_ += std::max(0.0f, seconds);
        // Testing the duration first also keeps zero out of the division below.
        const bool done = s.duration_ <= 0 || s.elapsed_ >= s.duration_;
        const float share = done ? 1.0f : EaseValue(s.ease_, s.elapsed_ / s.duration_);
        for (const auto& t : s.tweens_) {
            SceneObject* o = t.target.Get();
            switch (t.kind) {
                case TweenSequence::Kind::LocalPosition:
                    // The last step writes the end value itself, so no rounding error remains.
                    o->SetLocalPosition(done ? t.to : t.from + (t.to - t.from) * share);
                    break;
                case TweenSequence::Kind::Scale:
                    o->SetLocalScale(done ? t.to : t.from + (t.to - t.from) * share);
                    break;
                case TweenSequence::Kind::Rotation: o->SetRotation(t.fromDegrees + t.byDegrees * share); break;
            }
        }
        if (done) {
            finished.push_back(s.id_);
            // Taken out now, because the erase below destroys the sequence.
            if (s.onComplete_) completions.push_back(std::move(s.onComplete_));
        }
    }
    // Completions may play or kill sequences: they run once the list is settled.
    std::erase_if(sequences_, [&](const TweenSequence& s) {
        return std::find(finished.begin(), finished.end(), s.id_) != finished.end();
    });
    for (auto& complete : completions) complete();
}

}  // namespace engine
