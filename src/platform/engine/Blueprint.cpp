#include "platform/engine/Blueprint.h"

#include "platform/engine/World.h"

namespace engine {

namespace {

SceneObject* MakeObject(World& world, const ObjectBlueprint& bp, SceneObject* parent, BuildContext& build,
                        std::vector<std::pair<const ComponentBlueprint*, Component*>>& made) {
    SceneObject* object = world.CreateObject(bp.name, parent);
    object->SetTag(bp.tag);
    object->SetLayer(bp.layer);
    object->SetLocalPosition(bp.position);
    object->SetLocalRotation(bp.rotation);
    object->SetLocalScale(bp.scale);
    object->SetPersistent(bp.persistent);
    object->ReserveComponents(bp.components.size());
    if (bp.slot >= 0) build.objects[bp.slot] = object;
    for (const ComponentBlueprint& cb : bp.components) {
        std::unique_ptr<Object> created = cb.cls->create();
        auto* component = static_cast<Component*>(created.release());
        component->SetClass(cb.cls);
        if (!cb.id.empty()) component->SetId(cb.id);
        object->AttachBuilt(std::unique_ptr<Component>(component));
        if (cb.slot >= 0) build.components[cb.slot] = component;
        made.emplace_back(&cb, component);
    }
    for (const ObjectBlueprint& child : bp.children) MakeObject(world, child, object, build, made);
    return object;
}

size_t ComponentCount(const ObjectBlueprint& bp) {
    size_t n = bp.components.size();
    for (const ObjectBlueprint& child : bp.children) n += ComponentCount(child);
    return n;
}

}  // namespace

std::vector<SceneObject*> BuildGroup(World& world, const BlueprintGroup& group, SceneObject* parent,
                                     const RootPlacement* placeFirstRoot) {
    BuildContext build;
    build.components.assign(group.componentSlots, nullptr);
    build.objects.assign(group.objectSlots, nullptr);
    // Sized up front: a scene is rebuilt every round and a tile 28 times.
    size_t componentCount = 0;
    for (const ObjectBlueprint& bp : group.roots) componentCount += ComponentCount(bp);
    std::vector<std::pair<const ComponentBlueprint*, Component*>> made;
    made.reserve(componentCount);
    std::vector<SceneObject*> roots;
    roots.reserve(group.roots.size());
    for (const ObjectBlueprint& bp : group.roots) roots.push_back(MakeObject(world, bp, parent, build, made));
    if (placeFirstRoot && !roots.empty()) {
        roots.front()->SetPosition(placeFirstRoot->position);
        roots.front()->SetRotation(placeFirstRoot->rotationDegrees);
    }

    // Fields after every object exists, so #references resolve forwards too.
    for (auto& [cb, component] : made) {
        void* self = cb->cls->fromObject(component);
        for (auto& [field, setter] : cb->fields)
            if (setter) setter(field->access(self), build);
        if (!cb->enabled) component->SetEnabled(false);
    }
    // Inactive flags last, so nothing is enabled and disabled again.
    std::vector<std::pair<const ObjectBlueprint*, SceneObject*>> stack;
    for (size_t i = 0; i < roots.size(); ++i) stack.emplace_back(&group.roots[i], roots[i]);
    while (!stack.empty()) {
        auto [bp, object] = stack.back();
        stack.pop_back();
        if (!bp->active) object->SetActive(false);
        for (size_t i = 0; i < bp->children.size(); ++i) stack.emplace_back(&bp->children[i], object->Children()[i]);
    }
    std::vector<Component*> components;
    components.reserve(made.size());
    for (auto& [cb, component] : made) components.push_back(component);
    world.RunAwakeAndEnable(components);
    return roots;
}

SceneObject* ObjectTemplate::Instantiate(World& world, Vec3 position, float rotationDegrees,
                                         SceneObject* parent) const {
    const RootPlacement placement{position, rotationDegrees};
    std::vector<SceneObject*> roots = BuildGroup(world, group, parent, &placement);
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace engine
