#include "platform/engine/World.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/engine/Blueprint.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {
// The address sanitizer should see a destroyed object's memory freed, so that
// a stale pointer to it is caught; other builds reuse it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseObjects = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kReuseObjects = false;
#else
constexpr bool kReuseObjects = true;
#endif
#else
constexpr bool kReuseObjects = true;
#endif
constexpr size_t kMaxSpareObjects = 512;
}  // namespace

size_t detail::ServiceSlotOf(const std::type_info& type) {
    static std::mutex mutex;  // arena worlds run on several threads
    static std::unordered_map<std::string, size_t> slots;
    const std::lock_guard lock(mutex);
    return slots.try_emplace(type.name(), slots.size()).first->second;
}

World::World(uint64_t seed) : random_(seed), registry_(std::make_unique<TypeRegistry>()) {}

World::~World() {
    // Scene objects go first (their hooks may still read assets), assets after.
    UnloadScene();
    DropParked();
    std::vector<SceneObject*> rest;
    for (auto& o : objects_) rest.push_back(o.get());
    for (SceneObject* o : rest)
        if (!o->Parent()) DestroyNow(o);
    CompactComponents();
}

DataAsset* World::AddAsset(std::unique_ptr<DataAsset> asset) {
    DataAsset* raw = asset.get();
    raw->SetWorld(*this);
    if (!raw->Id().empty()) assetsById_[raw->Id()] = raw;
    assets_.push_back(std::move(asset));
    return raw;
}

DataAsset* World::FindAsset(const std::string& id) const {
    auto it = assetsById_.find(id);
    return it == assetsById_.end() ? nullptr : it->second;
}

void World::EnableAssets() {
    for (auto& a : assets_) a->OnEnable();
}

void World::AddScene(std::shared_ptr<const SceneBlueprint> scene) { scenes_[scene->name] = std::move(scene); }

bool World::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

void World::LoadScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_.Error("No scene named \"" + name + "\" in the configuration.");
        return;
    }
    currentScene_ = name;
    ++sceneBuilds_;
    std::shared_ptr<const SceneBlueprint> keep = it->second;
    BuildGroup(*this, keep->group, nullptr, nullptr, true);
}

SceneObject* World::KeptUnnumbered(const ObjectBlueprint& blueprint) const {
    auto it = kept_.find(&blueprint);
    return it == kept_.end() ? nullptr : it->second.Get();
}

void World::KeepObject(const ObjectBlueprint& blueprint, SceneObject* object) {
    if (blueprint.keptIndex < 0) {
        kept_[&blueprint] = object->Ref();
        return;
    }
    const size_t at = static_cast<size_t>(blueprint.keptIndex);
    if (at >= keptByIndex_.size()) keptByIndex_.resize(at + 1);
    keptByIndex_[at] = object->Ref();
}

void World::AddBuildScratch() { buildScratch_.push_back(std::make_unique<BuildScratch>()); }

void World::ChangeToScene(const std::string& name) { pendingScene_ = name; }

void World::UnloadScene() { UnloadScene(false); }

void World::UnloadScene(bool park) {
    // What an earlier renewal kept and this one's rebuild did not take back.
    DropParked();
    parking_ = park;
    std::vector<SceneObject*>& roots = unloadRoots_;
    std::vector<SceneObject*> closing;
    roots.clear();
    for (auto& o : objects_) {
        if (o->dead_ || o->Parent()) continue;
        if (!o->Persistent())
            roots.push_back(o.get());
        else if (o->blueprint_ && !o->blueprint_->active && o->ActiveSelf())
            closing.push_back(o.get());
    }
    // Disable everything first, then destroy, so no OnDestroy sees a half-torn
    // scene. A kept screen left open closes with the scene.
    for (SceneObject* c : closing) c->SetActive(false);
    for (SceneObject* r : roots)
        if (r->ActiveInHierarchy()) r->PropagateActive(false);
    table_.HoldReleases();
    for (SceneObject* r : roots) {
        // Renewing the same scene keeps a root renewed in place for the
        // rebuild; any other unload destroys it.
        if (park && r->blueprint_ && r->blueprint_->renewedInPlace && KeptObject(*r->blueprint_) == r)
            RetireNow(r);
        else
            DestroyNow(r);
    }
    table_.PublishReleases();
    toDestroy_.clear();
    CompactComponents();
    parking_ = false;
}

namespace {
bool IsChildBlueprint(const ObjectBlueprint& parent, const ObjectBlueprint* child) {
    return !parent.children.empty() && child >= &parent.children.front() && child <= &parent.children.back();
}

// Whether a retired object still has exactly what its blueprint built: the
// same components, and children that are its configured ones, in order.
bool BuiltAsConfigured(const ObjectBlueprint& bp, const SceneObject& object) {
    if (object.Blueprint() != &bp || object.Components().size() != bp.components.size() ||
        object.Children().size() != bp.children.size())
        return false;
    for (size_t i = 0; i < bp.components.size(); ++i) {
        const ClassInfo* cls = object.Components()[i]->Class();
        if (cls != bp.components[i].cls || !(cls->keptAsBuilt || cls->renew)) return false;
    }
    for (size_t i = 0; i < bp.children.size(); ++i)
        if (!BuiltAsConfigured(bp.children[i], *object.Children()[i])) return false;
    return true;
}
}  // namespace

void World::RetireNow(SceneObject* object) {
    // Children first, last first, as DestroyNow.
    for (size_t i = object->children_.size(); i-- > 0;) {
        if (i >= object->children_.size()) continue;
        SceneObject* child = object->children_[i];
        if (child->blueprintGroup_ == object->blueprintGroup_ && object->blueprint_ &&
            IsChildBlueprint(*object->blueprint_, child->blueprint_))
            RetireNow(child);
        else
            DestroyNow(child);
    }
    RunDestroyHooks(*object);
    object->retired_ = true;
    componentsDirty_ = true;
}

void World::RunDestroyHooks(SceneObject& object) {
    for (auto& c : object.components_)
        if (c->enabledCalled_) DisableComponent(c.get());
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;  // retired: its hooks have run
        // Asked here, not in the call: a renewal destroys hundreds.
        if (c->mayHaveRoutines_) routines_.StopAllOf(c.get());
        c->OnDestroy();
        c->destroyed_ = true;
    }
}

bool World::PrepareRenewalInPlace(const BlueprintGroup& group) {
    bool any = false, whole = true;
    for (const ObjectBlueprint& bp : group.roots) {
        // A persistent root destroyed at run time is built anew: what the
        // roots renewed in place kept of it would name the old one.
        if (bp.persistent && !KeptObject(bp)) whole = false;
        if (!bp.renewedInPlace) continue;
        SceneObject* o = KeptObject(bp);
        if (!o) {
            whole = false;
            continue;
        }
        if (!o->retired_) {
            // Moved under a kept object at run time: it lives on, as it
            // would in any build; the build makes the root anew.
            whole = false;
            continue;
        }
        any = true;
        if (o->Parent() || !BuiltAsConfigured(bp, *o)) whole = false;
    }
    if (!any) return false;
    if (!whole) {
        // Their hooks have run: they go without running them again.
        std::vector<SceneObject*> retired;
        for (auto& o : objects_)
            if (o->retired_ && !o->Parent()) retired.push_back(o.get());
        table_.HoldReleases();
        for (SceneObject* o : retired) DestroyNow(o);
        table_.PublishReleases();
        CompactComponents();
        return false;
    }
    held_.clear();
    std::erase_if(objects_, [&](std::unique_ptr<SceneObject>& o) {
        if (!o->retired_) return false;
        o->held_ = held_.size();
        held_.push_back(std::move(o));
        return true;
    });
    return true;
}

void World::RenewInPlace(const BlueprintGroup& group, const ObjectBlueprint& bp, SceneObject* object,
                         BuildScratch& scratch) {
    objects_.push_back(std::move(held_[object->held_]));
    object->TakeBlueprint(bp, &group);
    object->active_ = object->activeInHierarchy_ = true;
    object->retired_ = object->destroyRequested_ = false;
    BuildContext& build = scratch.build;
    if (bp.slot >= 0) build.objects[static_cast<size_t>(bp.slot)] = object;
    for (size_t i = 0; i < bp.components.size(); ++i) {
        const ComponentBlueprint& cb = bp.components[i];
        Component* c = object->components_[i].get();
        const bool kept = cb.cls->keptAsBuilt;
        if (kept) {
            c->Revive();
        } else {
            // Its callback lists outlive the renewal: their room and
            // connections are those a build would make again.
            char* base = reinterpret_cast<char*>(static_cast<Object*>(c));
            auto list = [base](std::ptrdiff_t offset) -> std::vector<Callback>& {
                return reinterpret_cast<CallbackListBase*>(base + offset)->calls;
            };
            if (scratch.carried.size() < cb.carriedLists.size()) scratch.carried.resize(cb.carriedLists.size());
            for (size_t k = 0; k < cb.carriedLists.size(); ++k)
                scratch.carried[k] = std::move(list(cb.fields[cb.carriedLists[k]].offset));
            cb.cls->renew(c);
            for (size_t k = 0; k < cb.carriedLists.size(); ++k)
                list(cb.fields[cb.carriedLists[k]].offset) = std::move(scratch.carried[k]);
            c->SetClass(cb.cls);
            c->owner_ = object;
            if (!cb.id.empty()) c->SetId(cb.id);
        }
        RegisterComponent(c);
        if (cb.slot >= 0) build.components[static_cast<size_t>(cb.slot)] = c;
        scratch.blueprints.push_back(&cb);
        scratch.made.push_back(c);
        scratch.fieldsToSet.push_back(kept ? BuildScratch::kRenewedReferences : BuildScratch::kInPlaceFields);
    }
    for (size_t i = 0; i < bp.children.size(); ++i) RenewInPlace(group, bp.children[i], object->children_[i], scratch);
}

void World::DropParked() {
    if (parkedCount_ == 0) return;
    // The lists stay, empty, for the next renewal's objects.
    for (ParkedGroup& parked : parked_)
        for (auto& objects : parked.bySlot) {
            for (auto& o : objects) {
                o->components_.clear();
                o->recycled_.clear();
            }
            objects.clear();
        }
    parkedCount_ = 0;
}

std::vector<std::unique_ptr<SceneObject>>& World::FindParkedAt(const BlueprintGroup* group, size_t slot) {
    lastParkedGroup_ = 0;
    while (lastParkedGroup_ < parked_.size() && parked_[lastParkedGroup_].group != group) ++lastParkedGroup_;
    if (lastParkedGroup_ == parked_.size()) parked_.push_back({group, {}});
    auto& bySlot = parked_[lastParkedGroup_].bySlot;
    if (bySlot.size() <= slot) bySlot.resize(slot + 1);
    return bySlot[slot];
}

SceneObject* World::CreateObjectFor(const BlueprintGroup& group, const ObjectBlueprint& blueprint,
                                    SceneObject* parent) {
    std::vector<std::unique_ptr<SceneObject>>* parked =
        parkedCount_ > 0 && blueprint.slot >= 0 ? &ParkedAt(&group, blueprint.slot) : nullptr;
    if (!parked || parked->empty() || parked->back()->blueprint_ != &blueprint) {
        SceneObject* made = CreateObject(blueprint.name, parent);
        made->TakeBlueprint(blueprint, &group);
        return made;
    }
    std::unique_ptr<SceneObject> object = std::move(parked->back());
    parked->pop_back();
    --parkedCount_;
    object->Renew(blueprint, &group);
    SceneObject* raw = object.get();
    raw->slot_ = table_.Acquire(raw);
    raw->generation_ = table_.Generation(raw->slot_);
    objects_.push_back(std::move(object));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

SceneObject* World::CreateObject(std::string_view name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object;
    if (!spareObjects_.empty()) {
        object = std::move(spareObjects_.back());
        spareObjects_.pop_back();
        object->Reuse(name);
    } else {
        object.reset(new SceneObject(*this, std::string(name)));
    }
    SceneObject* raw = object.get();
    raw->slot_ = table_.Acquire(raw);
    raw->generation_ = table_.Generation(raw->slot_);
    objects_.push_back(std::move(object));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void World::Destroy(SceneObject* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    toDestroy_.push_back(object);
}

std::vector<SceneObject*> World::AllObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->dead_) out.push_back(o.get());
    return out;
}

SceneObject* World::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->dead_ && o->Name() == name) return o.get();
    return nullptr;
}

void World::RegisterComponent(Component* component) {
    component->sequence_ = nextSequence_++;
    // A configured class known to keep the empty frame calls never enters
    // their frame lists; called, they would only note that they are empty.
    // Starting one with none of the three would call an empty Start and
    // nothing after it: it counts as started from the first.
    if (const ClassInfo* cls = component->Class()) {
        if (!cls->updates) component->updateIsEmpty_ = true;
        if (!cls->fixedUpdates) component->fixedUpdateIsEmpty_ = true;
        if (!cls->starts && !cls->updates && !cls->fixedUpdates) component->started_ = true;
    }
}

void World::FrameList::Insert(Component* component) {
    if (items.empty() || items.back()->sequence_ < component->sequence_) {
        items.push_back(component);
        return;
    }
    const auto at = std::upper_bound(items.begin(), items.end(), component->sequence_,
                                     [](uint64_t sequence, const Component* c) { return sequence < c->sequence_; });
    const size_t index = static_cast<size_t>(at - items.begin());
    items.insert(at, component);
    // Behind the one being called: it was passed over, as it would have been
    // in its place; the walk goes on from the same component.
    if (walking != kNotWalking && index <= walking) ++walking;
}

void World::Enlist(Component* c) {
    if (!c->started_ && !c->inStartList_) {
        c->inStartList_ = true;
        toStart_.Insert(c);
    }
    if (!c->updateIsEmpty_ && !c->inUpdateList_) {
        c->inUpdateList_ = true;
        updaters_.Insert(c);
    }
    if (!c->fixedUpdateIsEmpty_ && !c->inFixedUpdateList_) {
        c->inFixedUpdateList_ = true;
        fixedUpdaters_.Insert(c);
    }
}

template <class At>
void World::AwakeThenEnable(size_t count, At at) {
    for (size_t i = 0; i < count; ++i) {
        Component* c = at(i);
        c->awoken_ = true;
        c->Awake();
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = at(i);
        if (c->enabled_ && !c->enabledCalled_ && c->owner_ && c->owner_->activeInHierarchy_) EnableComponent(c);
    }
}

void World::RunAwakeAndEnable(std::span<Component* const> components) {
    AwakeThenEnable(components.size(), [components](size_t i) { return components[i]; });
}

void World::RunAwakeAndEnable(SceneObject& object, size_t count) {
    AwakeThenEnable(count, [&components = object.components_](size_t i) { return components[i].get(); });
}

void World::RunSceneRebuilt(std::span<Component* const> components) {
    for (Component* c : components) c->OnSceneRebuilt();
}

void World::EnableComponent(Component* component) {
    if (!component->awoken_ || component->enabledCalled_) return;
    component->enabledCalled_ = true;
    Enlist(component);
    component->OnEnable();
}

void World::DisableComponent(Component* component) {
    if (!component->enabledCalled_) return;
    component->enabledCalled_ = false;
    frameListsDirty_ = true;
    component->OnDisable();
}

void World::DestroyNow(SceneObject* object) {
    if (object->dead_) return;
    // Children first, then the object itself. Memory is released only in
    // CompactComponents, so OnDestroy may still look at other dying objects.
    while (!object->children_.empty()) DestroyNow(object->children_.back());
    RunDestroyHooks(*object);
    if (object->parent_) {
        // Children die last first: the one dying is mostly its parent's last.
        std::vector<SceneObject*>& siblings = object->parent_->children_;
        if (!siblings.empty() && siblings.back() == object)
            siblings.pop_back();
        else
            std::erase(siblings, object);
    }
    object->parent_ = nullptr;
    // Without a parent its own flag decides (most dying objects are roots).
    if (object->activeInHierarchy_ != object->active_) object->RefreshActiveInHierarchy();
    object->dead_ = true;
    object->park_ = parking_ && object->blueprint_ && object->blueprint_->slot >= 0;
    table_.Release(object->slot_);
    componentsDirty_ = true;
}

void World::FlushDestroyed() {
    if (toDestroy_.empty()) return;
    table_.HoldReleases();
    while (!toDestroy_.empty()) {
        std::vector<ObjectRef> batch;
        for (SceneObject* o : toDestroy_) batch.push_back(o->Ref());
        toDestroy_.clear();
        for (ObjectRef& r : batch)
            if (SceneObject* o = r.Get()) DestroyNow(o);
    }
    table_.PublishReleases();
}

void World::CompactComponents() {
    std::erase_if(toStart_.items, [](Component* c) {
        if (!c->destroyed_ && !c->started_ && c->enabledCalled_) return false;
        c->inStartList_ = false;
        return true;
    });
    if (componentsDirty_ || frameListsDirty_) {
        std::erase_if(updaters_.items, [](Component* c) {
            if (!c->destroyed_ && !c->updateIsEmpty_ && c->enabledCalled_) return false;
            c->inUpdateList_ = false;
            return true;
        });
        std::erase_if(fixedUpdaters_.items, [](Component* c) {
            if (!c->destroyed_ && !c->fixedUpdateIsEmpty_ && c->enabledCalled_) return false;
            c->inFixedUpdateList_ = false;
            return true;
        });
        frameListsDirty_ = false;
    }
    // The rest changes only when something was destroyed.
    if (!componentsDirty_) return;
    const size_t firstDead = spareObjects_.size();
    std::erase_if(objects_, [&](std::unique_ptr<SceneObject>& o) {
        if (!o->dead_) return false;
        if (o->park_) {
            ParkedAt(o->blueprintGroup_, o->blueprint_->slot).push_back(std::move(o));
            ++parkedCount_;
        } else {
            spareObjects_.push_back(std::move(o));
        }
        return true;
    });
    // Components die in the order their objects were made, as before.
    for (size_t i = firstDead; i < spareObjects_.size(); ++i) spareObjects_[i]->components_.clear();
    if (!kReuseObjects || spareObjects_.size() > kMaxSpareObjects)
        spareObjects_.resize(kReuseObjects ? kMaxSpareObjects : 0);
    componentsDirty_ = false;
}

void World::Step(float deltaTime) {
    ++time_.frameCount_;
    time_.deltaTime_ = deltaTime;
    time_.sinceStart_ += deltaTime;
    for (auto& hook : frameStartHooks_) hook();

    time_.physicsAccumulator_ += deltaTime;
    while (time_.physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime_) {
        time_.physicsAccumulator_ -= time_.fixedDeltaTime_;
        ++time_.physicsSteps_;
        // enabledCalled_ is "active and enabled", kept by Enable/DisableComponent.
        const uint64_t before = nextSequence_;
        FrameList& list = fixedUpdaters_;
        for (list.walking = 0; list.walking < list.items.size() && list.items[list.walking]->sequence_ < before;
             ++list.walking) {
            Component* c = list.items[list.walking];
            if (!c->destroyed_ && c->started_ && c->enabledCalled_ && !c->fixedUpdateIsEmpty_) {
                c->FixedUpdate();
                if (c->fixedUpdateIsEmpty_) frameListsDirty_ = true;
            }
        }
        list.walking = FrameList::kNotWalking;
        for (auto& hook : physicsHooks_) hook();
        routines_.RunPhysicsStep();
    }

    // Start of every component due this frame, before any Update.
    // Components made during Start or Update wait for the next frame.
    const uint64_t before = nextSequence_;
    toStart_.walking = 0;
    for (FrameList& list = toStart_; list.walking < list.items.size() && list.items[list.walking]->sequence_ < before;
         ++list.walking) {
        Component* c = list.items[list.walking];
        if (!c->destroyed_ && !c->started_ && c->awoken_ && c->enabledCalled_) {
            c->started_ = true;
            c->Start();
        }
    }
    toStart_.walking = FrameList::kNotWalking;
    updaters_.walking = 0;
    for (FrameList& list = updaters_; list.walking < list.items.size() && list.items[list.walking]->sequence_ < before;
         ++list.walking) {
        Component* c = list.items[list.walking];
        if (!c->destroyed_ && c->started_ && c->enabledCalled_ && !c->updateIsEmpty_) {
            c->Update();
            if (c->updateIsEmpty_) frameListsDirty_ = true;
        }
    }
    updaters_.walking = FrameList::kNotWalking;
    routines_.RunFrame();
    for (auto& hook : frameEndHooks_) hook();

    // Most frames destroy nothing and leave the frame lists as they are: the
    // two tidy-ups are asked for only when there is something to do.
    if (!toDestroy_.empty()) FlushDestroyed();
    if (!pendingScene_.empty()) {
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        UnloadScene(renewInPlace_ && next == currentScene_);
        LoadScene(next);
    }
    if (componentsDirty_ || frameListsDirty_ || !toStart_.items.empty()) CompactComponents();
}

}  // namespace engine
