#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class World;
class SceneObject;

// A scene or an object template compiled from configuration: which objects
// and components to make and the setters of every configured field. Built
// once at load; building a scene from it parses nothing.
// One configured field: its setter, and where the field lies in an object
// of the component's class (worked out once at load from the class's
// layout), so that a build writes it without a call to the accessor.
struct FieldSetting {
    const FieldInfo* field = nullptr;
    Setter set;
    std::ptrdiff_t offset = 0;  // from the component's Object address
};

struct ComponentBlueprint {
    const ClassInfo* cls = nullptr;
    std::string id;
    int slot = -1;
    bool enabled = true;
    std::vector<FieldSetting> fields;
    // On a persistent root: the fields (indices into `fields`) that name
    // objects or components built anew with the scene, set again whenever a
    // later build keeps the root, so that they reach the new ones.
    std::vector<size_t> renewedReferences;
    // On a persistent root: the fields naming objects or components of a root
    // renewed in place, set again when such a root had to be built anew.
    std::vector<size_t> inPlaceReferences;
    // Under a root renewed in place: its callback lists (indices into
    // `fields`, in order) carried over its renewal, as nothing changes them
    // and they name only what stays; the renewal sets every other field.
    std::vector<size_t> carriedLists;
    // On a persistent root: whether something built with every build names
    // this component, so that a build keeping the root notes where it is.
    bool mappedWhenKept = true;
};

struct ObjectBlueprint {
    std::string id;
    int slot = -1;
    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";
    bool active = true;
    bool persistent = false;
    // A root whose objects and components a later build of the scene renews
    // where they are (see World::PrepareRenewalInPlace) instead of making
    // them anew. Their handles stay good across builds, so it suits roots
    // whose objects nothing outside the scene holds on to and that keep
    // their configured children under them (what moves under a tile goes
    // with the tile, and makes every such root be built anew).
    bool renewedInPlace = false;
    // Of a scene's root that is persistent or renewed in place: its number
    // among the world's kept roots (see World::KeptObject); -1 for others.
    int keptIndex = -1;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentBlueprint> components;
    std::vector<ObjectBlueprint> children;
    // Under a persistent root: whether this object or one below it is named
    // by the rest of the scene, has a component so named or with an
    // OnSceneRebuilt, or has a field naming what is built anew: what a later
    // build keeping the root must note (worked out by the loader).
    bool keptMapping = true;
    // On a persistent root: whether something built with every build names
    // this object (see ComponentBlueprint::mappedWhenKept).
    bool mappedWhenKept = true;
};

struct BlueprintGroup {
    std::vector<ObjectBlueprint> roots;
    int componentSlots = 0;
    int objectSlots = 0;
};

struct SceneBlueprint {
    std::string name;
    BlueprintGroup group;
};

// Makes the objects of a group under `parent`, sets every field, then runs
// Awake of all new components and OnEnable of the enabled ones, in
// declaration order. For a scene (`keepPersistentRoots`), a persistent root
// still alive from an earlier build is kept as it stands: only its fields
// that name objects built anew are set again, and its components get
// OnSceneRebuilt instead of any other hook. Returns the first root object
// (null for an empty group).
// With `placeFirstRoot` the first root is put at that world position and
// rotation before any hook runs.
struct RootPlacement {
    Vec3 position;
    float rotationDegrees;
};
SceneObject* BuildGroup(World& world, const BlueprintGroup& group, SceneObject* parent,
                        const RootPlacement* placeFirstRoot = nullptr, bool keepPersistentRoots = false);

// The working lists of one build, kept by the world and reused: a scene is
// renewed every round and a tile cloned 28 times. One set per nesting level,
// since a hook run by a build may build again.
struct BuildScratch {
    BuildContext build;
    const BlueprintGroup* group = nullptr;  // the group being built
    // The components made, in declaration order, beside their blueprints.
    std::vector<const ComponentBlueprint*> blueprints;
    std::vector<Component*> made;
    // Beside `made`: which of its fields the build sets (see FieldsToSet).
    enum FieldsToSet : unsigned char { kAllFields, kRenewedReferences, kInPlaceFields };
    std::vector<unsigned char> fieldsToSet;
    // The callback lists of a component renewed in place, while it is.
    std::vector<std::vector<Callback>> carried;
    // Roots renewed in place are renewed where they are (see
    // World::PrepareRenewalInPlace), or were built anew, in which case kept
    // roots set again what they name of them.
    bool renewInPlace = false;
    bool inPlaceRebuilt = false;
    std::vector<SceneObject*> roots;
    // Roots kept from an earlier build (persistent ones), not made anew
    // (beside `roots`, a set flag; a scene has dozens of each), their
    // components, and those of their fields to set again.
    bool keepPersistentRoots = false;
    std::vector<unsigned char> rootKept;
    std::vector<Component*> keptComponents;
    std::vector<std::pair<const ComponentBlueprint*, Component*>> keptReferences;
};

// A configured scene object cloned at run time (an "object template").
class ObjectTemplate : public DataAsset {
public:
    BlueprintGroup group;  // exactly one root

    // Clones the template at a world position and rotation under `parent`.
    SceneObject* Instantiate(World& world, Vec3 position, float rotationDegrees, SceneObject* parent = nullptr) const;
};

// A field naming an object template by the component its root carries; the
// loader checks that the root has a component of type T.
template <class T>
class Prefab {
public:
    const ObjectTemplate* Template() const { return template_; }
    explicit operator bool() const { return template_ != nullptr; }

    // Clones the template and returns its root's T.
    T* Instantiate(World& world, Vec3 position = {}, float rotationDegrees = 0, SceneObject* parent = nullptr) const;

    static Setter ParseFrom(const Json& v, LoadContext& c, const std::string& path) {
        Object* o = codec::AssetRef(v, c, path, "an object template", [&c](Object* x) {
            if (!dynamic_cast<ObjectTemplate*>(x)) return false;
            for (const ClassInfo* cls : c.TemplateRootClasses(x))
                if (dynamic_cast<T*>(c.Prototype(cls))) return true;
            return false;
        });
        Prefab p;
        p.template_ = dynamic_cast<const ObjectTemplate*>(o);
        return [p](void* field, BuildContext&) { *static_cast<Prefab*>(field) = p; };
    }

    void SetTemplate(const ObjectTemplate* t) { template_ = t; }

private:
    const ObjectTemplate* template_ = nullptr;
};

}  // namespace engine

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {
inline SceneObject* World::KeptObject(const ObjectBlueprint& blueprint) const {
    if (blueprint.keptIndex < 0) return KeptUnnumbered(blueprint);
    const size_t at = static_cast<size_t>(blueprint.keptIndex);
    return at < keptByIndex_.size() ? keptByIndex_[at].Get() : nullptr;
}

template <class T>
T* Prefab<T>::Instantiate(World& world, Vec3 position, float rotationDegrees, SceneObject* parent) const {
    if (!template_) return nullptr;
    SceneObject* root = template_->Instantiate(world, position, rotationDegrees, parent);
    return root ? root->GetComponent<T>() : nullptr;
}
}  // namespace engine
