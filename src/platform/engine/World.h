#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace engine {

class Component;
class SceneObject;
class TypeRegistry;
struct SceneBlueprint;
struct ObjectBlueprint;
struct BlueprintGroup;
struct BuildScratch;

namespace detail {
// A small number for each service type, shared by all worlds: the only thing
// kept across worlds, and only a type's number. Types are told apart by name,
// so a type seen from two shared libraries gets one number.
size_t ServiceSlotOf(const std::type_info& type);
template <class T>
size_t ServiceSlot() {
    static const size_t slot = ServiceSlotOf(typeid(T));
    return slot;
}
}  // namespace detail

// One running game: its objects, data assets, scenes, clock, random numbers,
// log and platform services. Nothing is global, so several worlds can run
// side by side (one per thread in the arena).
//
// A frame (Step) runs, in order: the fixed physics steps due (FixedUpdate of
// every component, then the physics service, then routines waiting for a
// step), Start of the components not yet started, Update, routines and
// delayed invocations that are due, the frame-end hooks (rendering), and last
// the destruction of objects destroyed during the frame and a scene change
// requested during it.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Log& GetLog() { return log_; }
    Random& GetRandom() { return random_; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    TypeRegistry& Registry() { return *registry_; }
    RoutineScheduler& Routines() { return routines_; }
    ObjectTable& Objects() { return table_; }

    // Data assets live as long as the world; ids are unique.
    DataAsset* AddAsset(std::unique_ptr<DataAsset> asset);
    DataAsset* FindAsset(const std::string& id) const;
    template <class T>
    T* Asset(const std::string& id) const {
        return dynamic_cast<T*>(FindAsset(id));
    }
    const std::vector<std::unique_ptr<DataAsset>>& Assets() const { return assets_; }
    // Enables every asset in the order they were added, as at program start.
    void EnableAssets();

    // Scenes are built from blueprints registered by the configuration.
    void AddScene(std::shared_ptr<const SceneBlueprint> scene);
    bool HasScene(const std::string& name) const;
    // Builds the scene at once (used at start); ChangeToScene at frame end.
    // A persistent root object of the scene that is still alive from an
    // earlier build is kept as it is instead of built again (see
    // KeptObject), so it lives on across the scene's rounds.
    void LoadScene(const std::string& name);
    // A kept root that its blueprint builds inactive (a screen) is closed by
    // the change of scene, as a fresh build would show it.
    // A change to the scene that is running (the next round) renews it in
    // place: its objects and components run every hook of being destroyed
    // and built again, in the same order, and come out as a fresh build makes
    // them, but in the memory they had (see ParkObjects). With
    // SetRenewScenesInPlace(false) it is unloaded and built from nothing.
    void ChangeToScene(const std::string& name);
    void SetRenewScenesInPlace(bool renew) { renewInPlace_ = renew; }
    const std::string& CurrentScene() const { return currentScene_; }
    // How many times a scene was built (each round's renewal counts).
    uint64_t SceneBuilds() const { return sceneBuilds_; }
    // Destroys every non-persistent object now, running their hooks.
    void UnloadScene();

    // The object to build from `blueprint` (of `group`) under `parent`, with
    // the blueprint's name, tag, layer, placement and persistence: one kept
    // from the scene's last renewal, with its components to be renewed, or a
    // new one.
    SceneObject* CreateObjectFor(const BlueprintGroup& group, const ObjectBlueprint& blueprint, SceneObject* parent);

    SceneObject* CreateObject(std::string_view name, SceneObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    void Destroy(SceneObject* object);
    // Every live object, in creation order.
    std::vector<SceneObject*> AllObjects() const;
    SceneObject* FindObject(const std::string& name) const;

    // Advances one frame of `deltaTime` seconds.
    void Step(float deltaTime);

    // Backends hang per-frame work after Update (rendering, input polling).
    using Hook = std::function<void()>;
    void AddFrameEndHook(Hook hook) { frameEndHooks_.push_back(std::move(hook)); }
    void AddFrameStartHook(Hook hook) { frameStartHooks_.push_back(std::move(hook)); }
    void AddPhysicsStepHook(Hook hook) { physicsHooks_.push_back(std::move(hook)); }

    // Platform services by interface type; a world has at most one of each.
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        ++servicesVersion_;
        const size_t slot = detail::ServiceSlot<T>();
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = service.get();
        const std::type_index type(typeid(T));
        for (auto& [t, s] : services_)
            if (t == type) {
                s = std::move(service);
                return;
            }
        services_.emplace_back(type, std::move(service));
    }
    // Looked up many times a frame (Input::Of, Screen::Of): one read at the
    // type's slot.
    template <class T>
    T* Service() const {
        const size_t slot = detail::ServiceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }
    // Changes whenever a service is set: a caller that asks for the same
    // service at every turn may keep the answer until then.
    uint64_t ServicesVersion() const { return servicesVersion_; }

    // The reusable working lists of a build at the current nesting level,
    // held for the lifetime of the lease.
    class ScratchLease {
    public:
        // Taken for every build (each tile): kept here, to be inlined.
        explicit ScratchLease(World& world) : world_(world) {
            if (world.buildDepth_ == world.buildScratch_.size()) world.AddBuildScratch();
            scratch_ = world.buildScratch_[world.buildDepth_++].get();
        }
        ~ScratchLease() { --world_.buildDepth_; }
        ScratchLease(const ScratchLease&) = delete;
        ScratchLease& operator=(const ScratchLease&) = delete;
        BuildScratch& Scratch() { return *scratch_; }

    private:
        World& world_;
        BuildScratch* scratch_;
    };

    // The live persistent root object built from `blueprint`, or null: the
    // build then makes it and notes it with KeepObject.
    // Asked several times a round for every kept root: inline, defined
    // with the blueprints (Blueprint.h).
    inline SceneObject* KeptObject(const ObjectBlueprint& blueprint) const;
    void KeepObject(const ObjectBlueprint& blueprint, SceneObject* object);
    // A number for a root kept across builds (ObjectBlueprint::keptIndex),
    // so that finding it is one read.
    int ReserveKeptIndex() { return nextKeptIndex_++; }

    // Roots renewed in place (see ObjectBlueprint::renewedInPlace): whether
    // the build of `group` about to start can renew every such root where it
    // is. When one is missing or was changed at run time (an object or a
    // component added, removed or moved), the others are destroyed too and
    // all are built anew, so that nothing names an object of the last round.
    bool PrepareRenewalInPlace(const BlueprintGroup& group);
    // Renews the retired object built from `blueprint` (and its children)
    // for the build under way: back to its blueprint's place and flags, its
    // components made new where they are (or kept, for a class kept as built)
    // and registered again in build order.
    void RenewInPlace(const BlueprintGroup& group, const ObjectBlueprint& blueprint, SceneObject* object,
                      BuildScratch& scratch);

    // Called by SceneObject and Component to keep the frame lists in step.
    void RegisterComponent(Component* component);
    void RunAwakeAndEnable(std::span<Component* const> components);
    // The same for the first `count` components of `object`, read by index
    // as an Awake may add more.
    void RunAwakeAndEnable(SceneObject& object, size_t count);
    // OnSceneRebuilt of the components of kept roots (see Component).
    void RunSceneRebuilt(std::span<Component* const> components);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);

private:
    // Awake for each of `count` components (`at(i)` reads the i-th), then
    // OnEnable for each that is enabled on an active object.
    template <class At>
    void AwakeThenEnable(size_t count, At at);

    friend class SceneObject;
    void DestroyNow(SceneObject* object);
    // As DestroyNow for an object of a root renewed in place: every hook
    // runs, but the object and its configured children stay, waiting for the
    // next build; what was put under them at run time is destroyed.
    void RetireNow(SceneObject* object);
    // OnDisable, the end of its routines and OnDestroy of each component of
    // `object` not yet destroyed.
    void RunDestroyHooks(SceneObject& object);
    void FlushDestroyed();
    void CompactComponents();
    void UnloadScene(bool park);
    void DropParked();
    // The parked objects of a group's blueprint slot: the group asked for
    // last at once (a build asks for one group's slots in a row).
    std::vector<std::unique_ptr<SceneObject>>& ParkedAt(const BlueprintGroup* group, int slot) {
        const size_t at = static_cast<size_t>(slot);
        if (lastParkedGroup_ < parked_.size() && parked_[lastParkedGroup_].group == group &&
            at < parked_[lastParkedGroup_].bySlot.size())
            return parked_[lastParkedGroup_].bySlot[at];
        return FindParkedAt(group, at);
    }
    std::vector<std::unique_ptr<SceneObject>>& FindParkedAt(const BlueprintGroup* group, size_t slot);
    SceneObject* KeptUnnumbered(const ObjectBlueprint& blueprint) const;
    // Adds a component just enabled to the frame lists it may need.
    void Enlist(Component* component);

    Log log_;
    Random random_;
    Time time_;
    std::unique_ptr<TypeRegistry> registry_;
    ObjectTable table_;
    RoutineScheduler routines_{time_};

    std::vector<std::unique_ptr<DataAsset>> assets_;
    std::unordered_map<std::string, DataAsset*> assetsById_;
    std::map<std::string, std::shared_ptr<const SceneBlueprint>> scenes_;
    std::string currentScene_;
    uint64_t sceneBuilds_ = 0;
    std::string pendingScene_;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    // Destroyed objects kept for reuse, with the room of their lists: every
    // round builds the same few dozen again.
    std::vector<std::unique_ptr<SceneObject>> spareObjects_;
    // Objects built from configuration and destroyed by the last renewal of
    // the scene, with their components, by the group and slot of the
    // blueprint they were built from: the rebuild takes them back (several
    // for a template's clones). A group's lists stay, emptied, for the next
    // renewal; a world builds from a handful of groups.
    struct ParkedGroup {
        const BlueprintGroup* group = nullptr;
        std::vector<std::vector<std::unique_ptr<SceneObject>>> bySlot;
    };
    std::vector<ParkedGroup> parked_;
    size_t parkedCount_ = 0;  // objects in the lists
    size_t lastParkedGroup_ = 0;
    bool parking_ = false;
    bool renewInPlace_ = true;
    // A frame list, in the order components were registered, of enabled ones
    // only: those of hidden objects are not looked at every frame. A frame
    // walks the components registered before it began, as they stand when
    // reached: one enabled meanwhile is added at its place, and is reached
    // if it comes after the one being called.
    struct FrameList {
        std::vector<Component*> items;
        size_t walking = kNotWalking;  // the index being called
        static constexpr size_t kNotWalking = static_cast<size_t>(-1);
        void Insert(Component* component);
    };
    // Components still to get Start, and those whose Update / FixedUpdate may
    // do something. Entries leave at the end of a frame once destroyed,
    // disabled, started or known to be empty.
    FrameList toStart_, updaters_, fixedUpdaters_;
    uint64_t nextSequence_ = 1;
    std::vector<SceneObject*> toDestroy_;
    std::vector<SceneObject*> unloadRoots_;  // working list of UnloadScene
    // Retired objects taken out of the creation order while a build renews
    // them, each put back in its build's order (see SceneObject::held_).
    std::vector<std::unique_ptr<SceneObject>> held_;
    bool componentsDirty_ = false;  // something was destroyed
    bool frameListsDirty_ = false;  // a component was found to need no frame call

    // Persistent roots, and roots renewed in place, by the blueprint they
    // were built from.
    std::unordered_map<const ObjectBlueprint*, ObjectRef> kept_;  // those without a number
    std::vector<ObjectRef> keptByIndex_;
    int nextKeptIndex_ = 0;

    std::vector<Hook> frameEndHooks_, frameStartHooks_, physicsHooks_;
    std::vector<std::unique_ptr<BuildScratch>> buildScratch_;
    void AddBuildScratch();
    size_t buildDepth_ = 0;
    // The services in the order first set (they are let go in reverse), and
    // each one's pointer at its type's slot.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::vector<void*> serviceSlots_;
    uint64_t servicesVersion_ = 0;
};

}  // namespace engine
