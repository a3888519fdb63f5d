#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::scene {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
    if (enabled)
        World::Current().Activate(*this);
    else
        World::Current().Deactivate(*this);
}

bool Behaviour::isActiveAndEnabled() const { return running_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return World::Current().StartRoutine(*this, std::move(routine)); }

void Behaviour::StopRoutine(RoutineHandle handle) { World::Current().StopRoutine(handle); }

void Behaviour::StopAllRoutines() { World::Current().StopRoutines(*this); }

}  // namespace gb::engine::scene
