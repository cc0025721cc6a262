/*
 * Passes a component's requests on to the world of its owner, so routines and delayed calls need
 * an owner to be set, while the enabled flag can change without one.
 */
#include "platform/engine/Component.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

World& Component::GetWorld() const { return owner_->GetWorld(); }

ObjectRef Component::OwnerRef() const { return owner_ ? owner_->Ref() : ObjectRef{}; }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive only the flag changes; the world is told only of changes on an
    // active object.
    if (!owner_ || !owner_->ActiveInHierarchy()) return;
    if (enabled)
        GetWorld().EnableComponent(this);
    else
        GetWorld().DisableComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().Routines().Start(std::move(routine), this); }

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOf(this); }

void Component::Invoke(double seconds, std::function<void()> call) {
    GetWorld().Routines().Invoke(ComponentRef<Component>(OwnerRef(), this), seconds, std::move(call));
}

}  // namespace engine
