#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {

class World;
struct ClassInfo;
struct ObjectBlueprint;
struct BlueprintGroup;

// An object in a scene: name, tag, layer, active flag, a transform and
// components. The transform keeps a local position, a rotation in degrees
// about the axis perpendicular to the table and a local scale relative to the
// parent. Made and destroyed only through the World.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    World& GetWorld() const { return *world_; }
    ObjectRef Ref() const;

    // The setters copy into the object's own strings, which keep their room
    // when the world reuses the object.
    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) {
        name_.assign(name);
        labelsAsBuilt_ = false;
    }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) {
        tag_.assign(tag);
        labelsAsBuilt_ = false;
    }
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string_view layer) {
        layer_.assign(layer);
        labelsAsBuilt_ = false;
    }

    bool ActiveSelf() const { return active_; }
    // Kept up to date on every change of an active flag or a parent, so the
    // frame loop reads it without walking the parents.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating or deactivating enables or disables the components of this
    // object and of its active descendants.
    void SetActive(bool active);
    // Objects marked persistent survive scene changes.
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    bool Persistent() const { return persistent_; }
    bool Destroyed() const { return destroyRequested_ || dead_; }

    // Transform, local to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Quat LocalRotationQuat() const { return Quat::FromZDegrees(localRotation_); }
    void SetLocalRotation(Quat q) { localRotation_ = q.ZDegrees(); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }

    // Transform in world space.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    // Re-parents; with keepWorldTransform the object stays where it is on
    // screen (position, rotation and scale are recomputed as local values).
    void SetParent(SceneObject* parent, bool keepWorldTransform = true);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The first component that is a T. A final class needs no cast: the
    // exact type answers (asked for every played tile, often missing). The
    // program and its tests link every class statically, so a class has one
    // type_info and its address tells the type; comparing type_infos would
    // compare their names, a string compare for every other component.
    template <class T>
    T* GetComponent() const {
        const std::type_info& wanted = typeid(T);
        for (auto& c : components_) {
            Component* raw = c.get();
            if (&typeid(*raw) == &wanted) return static_cast<T*>(raw);
            if constexpr (!std::is_final_v<T>)
                if (auto* t = dynamic_cast<T*>(raw)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    // Adds a component; it gets Awake and OnEnable at once (the world is
    // running), Start before its first Update.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), true);
        return raw;
    }
    // Adds a component without running any hook: the builder runs them once
    // the whole scene or template is built.
    Component* AttachBuilt(std::unique_ptr<Component> component) { return Attach(std::move(component), false); }
    // Room for `count` more components, so attaching them does not regrow the list.
    void ReserveComponents(size_t count) { components_.reserve(components_.size() + count); }

    // The configured object this one was built from (a scene's or a
    // template's), in its group, or null for one made in code.
    const ObjectBlueprint* Blueprint() const { return blueprint_; }
    // An object renewed in place keeps the components it had as recycled:
    // the builder attaches the one at `index` again, made new in its own
    // memory, when it is of class `cls`; null when it is not (the builder
    // then makes one). Those not taken die at DropRecycled.
    Component* AttachRenewed(size_t index, const ClassInfo& cls);
    void DropRecycled() { recycled_.clear(); }

private:
    friend class World;
    SceneObject(World& world, std::string name);
    // Back to the state of a new object named `name`, for the world to reuse
    // a destroyed one; its components are gone.
    void Reuse(std::string_view name);
    // Takes the name, tag, layer, placement and persistence of `blueprint`
    // and notes that it is built from it.
    void TakeBlueprint(const ObjectBlueprint& blueprint, const BlueprintGroup* group);
    // Back to the state of a new object built from `blueprint`, for a scene
    // renewed in place; its components are kept as recycled ones.
    void Renew(const ObjectBlueprint& blueprint, const BlueprintGroup* group);
    Component* Attach(std::unique_ptr<Component> component, bool runHooks);
    void PropagateActive(bool nowActive);
    // Recomputes the cached hierarchy state of this object and of its
    // descendants (no hooks run).
    void RefreshActiveInHierarchy();

    World* world_;
    uint32_t slot_ = 0;
    // The slot's generation while the object holds it, kept here so that
    // making a reference (every connection to a scene component, at every
    // build) does not read the table.
    uint32_t generation_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    bool dead_ = false;  // destroyed, memory released at the end of the frame
    bool park_ = false;  // destroyed by a scene renewal: kept for the rebuild
    // Of a root renewed in place: every hook of being destroyed has run, and
    // the next build renews it where it is. `held_` is its place among the
    // objects that build takes back.
    bool retired_ = false;
    size_t held_ = 0;
    // The name, tag and layer are still those of blueprint_: a renewal from
    // the same blueprint need not write them again.
    bool labelsAsBuilt_ = false;
    const ObjectBlueprint* blueprint_ = nullptr;
    const BlueprintGroup* blueprintGroup_ = nullptr;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Component>> recycled_;
};

}  // namespace engine
