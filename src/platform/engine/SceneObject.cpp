/*
 * Keeps an object's place in the scene tree, its cached active state, its transform and its
 * components. Components are owned, while parents and children are linked by plain pointers. World
 * placement is not stored but worked out by walking up the parents on each call. A change of
 * activity first settles the flags of the whole subtree, then has the World enable or disable
 * components. For a rebuild in place, Renew sets the components aside and AttachRenewed takes back
 * those whose class still fits.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Blueprint.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace engine {

ObjectRef MakeObjectRef(SceneObject* object) { return object ? object->Ref() : ObjectRef{}; }

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// Leaves slot_, generation_ and held_ as they are; assigning and clearing rather than replacing
// lets the strings and lists keep their room.
void SceneObject::Reuse(std::string_view name) {
    name_.assign(name);
    labelsAsBuilt_ = false;
    tag_ = "Untagged";
    layer_ = "Default";
    active_ = activeInHierarchy_ = true;
    persistent_ = destroyRequested_ = dead_ = park_ = retired_ = false;
    blueprint_ = nullptr;
    blueprintGroup_ = nullptr;
    localPosition_ = {};
    localRotation_ = 0;
    localScale_ = {1, 1, 1};
    parent_ = nullptr;
    children_.clear();
    components_.clear();
    recycled_.clear();
}

void SceneObject::TakeBlueprint(const ObjectBlueprint& blueprint, const BlueprintGroup* group) {
    // The strings are rewritten only if the blueprint differs or a setter has changed a label
    // since. The test needs the old blueprint_, so that is assigned further down.
    if (blueprint_ != &blueprint || !labelsAsBuilt_) {
        name_.assign(blueprint.name);
        tag_.assign(blueprint.tag);
        layer_.assign(blueprint.layer);
        labelsAsBuilt_ = true;
    }
    persistent_ = blueprint.persistent;
    localPosition_ = blueprint.position;
    localRotation_ = blueprint.rotation;
    localScale_ = blueprint.scale;
    blueprint_ = &blueprint;
    blueprintGroup_ = group;
}

void SceneObject::Renew(const ObjectBlueprint& blueprint, const BlueprintGroup* group) {
    // What Reuse resets, with the blueprint's values in place of the defaults.
    TakeBlueprint(blueprint, group);
    active_ = activeInHierarchy_ = true;
    destroyRequested_ = dead_ = park_ = retired_ = false;
    parent_ = nullptr;
    children_.clear();
    // Drops what an earlier renewal left untaken, so that the swap leaves components_ empty.
    recycled_.clear();
    recycled_.swap(components_);  // both lists keep their room
}

Component* SceneObject::AttachRenewed(size_t index, const ClassInfo& cls) {
    // A component already taken back leaves a null at its index, so it cannot be attached twice.
    if (index >= recycled_.size() || !recycled_[index] || !cls.renew) return nullptr;
    Component* old = recycled_[index].get();
    if (old->Class() != &cls) return nullptr;
    cls.renew(old);
    // The component has just been made new in its own memory, so its class and owner are set again
    // before it is registered.
    old->SetClass(&cls);
    old->owner_ = this;
    components_.push_back(std::move(recycled_[index]));
    world_->RegisterComponent(old);
    return old;
}

ObjectRef SceneObject::Ref() const { return ObjectRef(&world_->Objects(), slot_, generation_); }

void SceneObject::RefreshActiveInHierarchy() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // descendants already agree
    activeInHierarchy_ = now;
    for (SceneObject* child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    const bool before = ActiveInHierarchy();
    active_ = active;
    // The whole subtree knows its new state before any hook runs.
    RefreshActiveInHierarchy();
    const bool after = ActiveInHierarchy();
    if (before != after) PropagateActive(after);
}

void SceneObject::PropagateActive(bool nowActive) {
    // Enabling goes by the component's enabled_ flag, disabling by enabledCalled_; routines are
    // stopped whatever either says.
    for (auto& c : components_) {
        if (nowActive) {
            if (c->enabled_) world_->EnableComponent(c.get());
        } else {
            if (c->enabledCalled_) world_->DisableComponent(c.get());
            if (c->mayHaveRoutines_) world_->Routines().StopAllOf(c.get());
        }
    }
    // A child with its own flag off was inactive before and stays so, hence its subtree needs no
    // hooks.
    for (SceneObject* child : children_)
        if (child->active_) child->PropagateActive(nowActive);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    // Scale, then turn, then shift, then the same in each parent. With scale 2, rotation 90 and
    // position (10, 0, 0), local (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and, up to rounding, (10,
    // 2, 0).
    const Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vec3 inParent = localPosition_ + RotateZ(scaled, localRotation_);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order, starting from the outermost parent.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = RotateZ(inParent - localPosition_, -localRotation_);
    // A zero scale has no inverse; dividing by 1 instead keeps infinities and NaN out of the
    // result.
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {unrotated.x / safe(localScale_.x), unrotated.y / safe(localScale_.y), unrotated.z / safe(localScale_.z)};
}

Vec3 SceneObject::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void SceneObject::SetPosition(Vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

// Angles are summed without wrapping: 270 under a parent at 180 gives 450.
float SceneObject::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void SceneObject::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vec3 SceneObject::LossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->LossyScale();
    // Multiplied axis by axis, without regard to any rotation between the levels.
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    if (parent == parent_ || parent == this) return;
    // The world placement is worked out (a walk up the parents, with a sine
    // and cosine at each) only when it is to be kept.
    Vec3 worldPosition{}, worldScale{};
    float worldRotation = 0;
    if (keepWorldTransform) {
        // Read through the old parent, so this must come before the link changes.
        worldPosition = Position();
        worldRotation = Rotation();
        worldScale = LossyScale();
    }
    const bool wasActive = ActiveInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    RefreshActiveInHierarchy();
    if (keepWorldTransform) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 p = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        auto safe = [](float v) { return v == 0 ? 1.0f : v; };
        // World scale 2 under a parent of world scale 4 becomes local 0.5.
        localScale_ = {worldScale.x / safe(p.x), worldScale.y / safe(p.y), worldScale.z / safe(p.z)};
    }
    const bool isActive = ActiveInHierarchy();
    // Hooks run last, when links, flags and placement are final, and only if the activity really
    // changed.
    if (wasActive != isActive) PropagateActive(isActive);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, bool runHooks) {
    Component* raw = component.get();
    // The owner is set before the world learns of the component or runs its hooks.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_->RegisterComponent(raw);
    if (runHooks) world_->RunAwakeAndEnable(std::span<Component* const>(&raw, 1));
    return raw;
}

}  // namespace engine
