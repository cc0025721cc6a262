/*
 * Offsets an object's local height by a share of an inset, measured from its height at start so
 * that successive changes do not add up.
 */
#include "ui/UIInsetFollower.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void UIInsetFollower::Start() {
    restY_ = Owner().LocalPosition().y;
    Update();
}

void UIInsetFollower::Update() {
    const float inset = insetInPoints.Value();
    if (inset == applied_) return;
    applied_ = inset;
    engine::Vec3 p = Owner().LocalPosition();
    // A rest height of 20, an inset of 50 and a share of 0.5 give 45.
    p.y = restY_ + inset * share;
    Owner().SetLocalPosition(p);
}

void UIInsetFollower::Register(engine::TypeRegistry& registry) {
    registry.Component<UIInsetFollower>("UIInsetFollower")
        .Field("insetInPoints", &UIInsetFollower::insetInPoints)
        .Field("share", &UIInsetFollower::share);
}
