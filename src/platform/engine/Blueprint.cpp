#include "platform/engine/Blueprint.h"

#include "platform/engine/World.h"

namespace engine {

namespace {

// The slots of a kept object's tree point at what it already has, so that
// references from the rebuilt objects reach it; its components that have an
// OnSceneRebuilt, and those that name rebuilt objects, are noted. A subtree
// with none of these is passed over.
void MapKept(const ObjectBlueprint& bp, SceneObject* object, BuildScratch& scratch) {
    if (!bp.keptMapping) return;
    BuildContext& build = scratch.build;
    if (bp.slot >= 0 && bp.mappedWhenKept) build.objects[bp.slot] = object;
    const auto& components = object->Components();
    for (size_t i = 0; i < bp.components.size() && i < components.size(); ++i) {
        const ComponentBlueprint& cb = bp.components[i];
        Component* component = components[i].get();
        if (cb.slot >= 0 && cb.mappedWhenKept) build.components[cb.slot] = component;
        if (cb.cls->rebuilds) scratch.keptComponents.push_back(component);
        if (!cb.renewedReferences.empty() || (scratch.inPlaceRebuilt && !cb.inPlaceReferences.empty()))
            scratch.keptReferences.emplace_back(&cb, component);
    }
    const auto& children = object->Children();
    for (size_t i = 0; i < bp.children.size() && i < children.size(); ++i)
        MapKept(bp.children[i], children[i], scratch);
}

// The component at `index` of `object`: the one it had, renewed in its
// memory, or a new one.
Component* MakeComponent(SceneObject* object, size_t index, const ComponentBlueprint& cb, BuildContext& build) {
    Component* component = object->AttachRenewed(index, *cb.cls);
    if (!component) {
        std::unique_ptr<Object> created = cb.cls->create();
        component = static_cast<Component*>(created.release());
        component->SetClass(cb.cls);
        object->AttachBuilt(std::unique_ptr<Component>(component));
    }
    if (!cb.id.empty()) component->SetId(cb.id);
    if (cb.slot >= 0) build.components[cb.slot] = component;
    return component;
}

// Every configured field of a component at `base`, but for the carried
// callback lists of one renewed in place.
void SetAllFields(const ComponentBlueprint& cb, char* base, BuildContext& build, bool carry) {
    size_t next = 0;
    for (size_t k = 0; k < cb.fields.size(); ++k) {
        if (carry && next < cb.carriedLists.size() && cb.carriedLists[next] == k) {
            ++next;
            continue;
        }
        const FieldSetting& f = cb.fields[k];
        if (f.set) f.set(base + f.offset, build);
    }
}

SceneObject* MakeObject(World& world, const ObjectBlueprint& bp, SceneObject* parent, BuildScratch& scratch) {
    BuildContext& build = scratch.build;
    if (scratch.renewInPlace && bp.renewedInPlace && !parent) {
        SceneObject* renewed = world.KeptObject(bp);
        world.RenewInPlace(*scratch.group, bp, renewed, scratch);
        return renewed;
    }
    const bool keep = scratch.keepPersistentRoots && (bp.persistent || bp.renewedInPlace) && !parent;
    if (keep && bp.persistent) {
        if (SceneObject* kept = world.KeptObject(bp)) {
            MapKept(bp, kept, scratch);
            scratch.rootKept.back() = 1;
            return kept;
        }
    }
    SceneObject* object = world.CreateObjectFor(*scratch.group, bp, parent);
    object->ReserveComponents(bp.components.size());
    if (bp.slot >= 0) build.objects[bp.slot] = object;
    for (size_t i = 0; i < bp.components.size(); ++i) {
        const ComponentBlueprint& cb = bp.components[i];
        Component* component = MakeComponent(object, i, cb, build);
        scratch.blueprints.push_back(&cb);
        scratch.made.push_back(component);
        scratch.fieldsToSet.push_back(BuildScratch::kAllFields);
    }
    object->DropRecycled();
    for (const ObjectBlueprint& child : bp.children) MakeObject(world, child, object, scratch);
    if (keep) world.KeepObject(bp, object);
    return object;
}

// The fields of `cb` at `indices`, on the component at `base`.
void SetFields(const ComponentBlueprint& cb, const std::vector<size_t>& indices, char* base, BuildContext& build) {
    for (size_t field : indices) {
        const FieldSetting& f = cb.fields[field];
        if (f.set) f.set(base + f.offset, build);
    }
}

// Inactive flags last, so nothing is enabled and disabled again.
void ApplyInactiveFlags(const ObjectBlueprint& bp, SceneObject* object) {
    if (!bp.active) object->SetActive(false);
    for (size_t i = 0; i < bp.children.size(); ++i) ApplyInactiveFlags(bp.children[i], object->Children()[i]);
}

}  // namespace

SceneObject* BuildGroup(World& world, const BlueprintGroup& group, SceneObject* parent,
                        const RootPlacement* placeFirstRoot, bool keepPersistentRoots) {
    World::ScratchLease lease(world);
    BuildScratch& scratch = lease.Scratch();
    BuildContext& build = scratch.build;
    build.components.assign(group.componentSlots, nullptr);
    build.objects.assign(group.objectSlots, nullptr);
    scratch.blueprints.clear();
    scratch.made.clear();
    scratch.fieldsToSet.clear();
    scratch.roots.clear();
    scratch.rootKept.clear();
    scratch.keptComponents.clear();
    scratch.keptReferences.clear();
    scratch.keepPersistentRoots = keepPersistentRoots;
    scratch.renewInPlace = keepPersistentRoots && world.PrepareRenewalInPlace(group);
    scratch.inPlaceRebuilt = keepPersistentRoots && !scratch.renewInPlace;
    scratch.group = &group;
    for (const ObjectBlueprint& bp : group.roots) {
        scratch.rootKept.push_back(0);
        scratch.roots.push_back(MakeObject(world, bp, parent, scratch));
    }
    SceneObject* firstRoot = scratch.roots.empty() ? nullptr : scratch.roots.front();
    if (placeFirstRoot && firstRoot) {
        firstRoot->SetPosition(placeFirstRoot->position);
        firstRoot->SetRotation(placeFirstRoot->rotationDegrees);
    }

    // Fields after every object exists, so #references resolve forwards too.
    for (size_t i = 0; i < scratch.made.size(); ++i) {
        const ComponentBlueprint* cb = scratch.blueprints[i];
        Component* component = scratch.made[i];
        char* base = reinterpret_cast<char*>(static_cast<Object*>(component));
        const unsigned char which = scratch.fieldsToSet[i];
        if (which == BuildScratch::kRenewedReferences) {
            SetFields(*cb, cb->renewedReferences, base, build);
        } else {
            SetAllFields(*cb, base, build, which == BuildScratch::kInPlaceFields);
        }
        if (!cb->enabled) component->SetEnabled(false);
    }
    // A kept root's references to what was just built anew.
    for (const auto& [cb, component] : scratch.keptReferences) {
        char* base = reinterpret_cast<char*>(static_cast<Object*>(component));
        SetFields(*cb, cb->renewedReferences, base, build);
        if (scratch.inPlaceRebuilt) SetFields(*cb, cb->inPlaceReferences, base, build);
    }
    for (size_t i = 0; i < group.roots.size(); ++i)
        if (!scratch.rootKept[i]) ApplyInactiveFlags(group.roots[i], scratch.roots[i]);
    world.RunSceneRebuilt(scratch.keptComponents);
    world.RunAwakeAndEnable(scratch.made);
    return firstRoot;
}

namespace {
// A template of one object without children (a tile, cloned 28 times a
// round): what BuildGroup does for it, without the lists a group needs, as
// nothing is kept or renewed in place and the object's components are the
// ones made, in order.
SceneObject* BuildLoneObject(World& world, const BlueprintGroup& group, SceneObject* parent,
                             const RootPlacement& placement) {
    const ObjectBlueprint& bp = group.roots.front();
    World::ScratchLease lease(world);
    BuildContext& build = lease.Scratch().build;
    build.components.assign(group.componentSlots, nullptr);
    build.objects.assign(group.objectSlots, nullptr);
    SceneObject* object = world.CreateObjectFor(group, bp, parent);
    const size_t count = bp.components.size();
    object->ReserveComponents(count);
    if (bp.slot >= 0) build.objects[bp.slot] = object;
    for (size_t i = 0; i < count; ++i) MakeComponent(object, i, bp.components[i], build);
    object->DropRecycled();
    object->SetPosition(placement.position);
    object->SetRotation(placement.rotationDegrees);
    for (size_t i = 0; i < count; ++i) {
        const ComponentBlueprint& cb = bp.components[i];
        Component* component = object->Components()[i].get();
        SetAllFields(cb, reinterpret_cast<char*>(static_cast<Object*>(component)), build, false);
        if (!cb.enabled) component->SetEnabled(false);
    }
    if (!bp.active) object->SetActive(false);
    world.RunAwakeAndEnable(*object, count);
    return object;
}
}  // namespace

SceneObject* ObjectTemplate::Instantiate(World& world, Vec3 position, float rotationDegrees,
                                         SceneObject* parent) const {
    const RootPlacement placement{position, rotationDegrees};
    if (group.roots.size() == 1 && group.roots.front().children.empty())
        return BuildLoneObject(world, group, parent, placement);
    return BuildGroup(world, group, parent, &placement);
}

}  // namespace engine
