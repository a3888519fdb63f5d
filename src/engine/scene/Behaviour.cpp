/*
 * Passes a behaviour's enable changes and routines on to the world of its object.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::scene {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes here; GameObject::RefreshActive hands the
    // behaviour to Activate once the object becomes active.
    if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
    if (enabled)
        gameObject().world().Activate(*this);
    else
        gameObject().world().Deactivate(*this);
}

// Reports what the world has actually started, not the enabled flag.
bool Behaviour::isActiveAndEnabled() const { return running_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return gameObject().world().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    gameObject().world().StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    gameObject().world().StopRoutines(*this);
}

}  // namespace gb::engine::scene
