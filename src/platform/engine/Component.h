#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class World;
class Collider2D;

// A behaviour on a scene object.
//
// Lifecycle, in this order for each component:
//   Awake       once, right after the component and its scene or template
//               were built and every configured field was set;
//   OnEnable    each time it becomes enabled while its object is active
//               (first time right after Awake of the whole scene);
//   Start       once, before its first Update, in the first frame in which it
//               is enabled; all components of a freshly loaded scene get Start
//               before any of them gets Update;
//   FixedUpdate every fixed physics step (default 0.02 s), before the frame's
//               Start and Update calls;
//   Update      every frame while enabled and active;
//   OnDisable   each time it stops being enabled or its object is deactivated,
//               and before OnDestroy;
//   OnDestroy   once, when its object is destroyed (objects die at the end of
//               the frame in which they are destroyed, or with their scene).
// A component of a scene's persistent root lives on when the scene is built
// again (the next round) and gets none of these again: OnSceneRebuilt
// instead, once the new objects' fields are set and before their Awake, to
// drop what belonged to the last round.
// Disabling a component inside one of its hooks takes effect at once: no
// further Update or FixedUpdate call reaches it. Routines and delayed calls
// started by a component end with its object.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Runs `call` after `seconds` of game time, unless this object dies first.
    void Invoke(double seconds, std::function<void()> call);

    template <class Self>
    ComponentRef<Self> RefTo(Self* self) const {
        return ComponentRef<Self>(OwnerRef(), self);
    }
    ObjectRef OwnerRef() const;

    // Physics notifications of a trigger collider on this object (see
    // platform/physics): the other collider started or stopped overlapping.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults note that they are empty, so the world stops
    // calling them: most components (a tile's) never need a frame call.
    virtual void Update() { updateIsEmpty_ = true; }
    virtual void FixedUpdate() { fixedUpdateIsEmpty_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnSceneRebuilt() {}

private:
    friend class World;
    friend class SceneObject;
    // Back to the state of a component just attached to its object, before
    // any hook: for one renewed in place and kept as built.
    void Revive() {
        enabled_ = true;
        awoken_ = started_ = enabledCalled_ = destroyed_ = false;
        updateIsEmpty_ = fixedUpdateIsEmpty_ = false;
        sequence_ = 0;
        inStartList_ = inUpdateList_ = inFixedUpdateList_ = false;
        mayHaveRoutines_ = false;
    }
    friend class RoutineScheduler;
    template <class T>
    friend struct FrameHooks;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool updateIsEmpty_ = false;
    bool fixedUpdateIsEmpty_ = false;
    // The world's frame lists: the order of registration, and which lists
    // hold the component (only enabled ones are added).
    uint64_t sequence_ = 0;
    bool inStartList_ = false;
    bool inUpdateList_ = false;
    bool inFixedUpdateList_ = false;
    // It started a routine that may still run: the scheduler looks for its
    // routines only then (set on a start, cleared when all are stopped).
    mutable bool mayHaveRoutines_ = false;
};

}  // namespace engine
