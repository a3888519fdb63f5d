/*
 * Plays a particle system on demand and passes its stopped signal on to subscribers. Awake hooks
 * the listener once, Reinitialize places and plays the effect for each use, and OnDestroy unhooks
 * it.
 */
#include "game/damagers/DespawnParticle.h"

#include "engine/core/Error.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace gb::damagers {

void DespawnParticle::Awake() {
    auto* system = gameObject().GetComponent<engine::render::ParticleSystem>();
    // Without a system the reference stays empty, and the error comes only when Reinitialize is
    // called.
    if (!system) return;
    particles_.Reset(system);
    stoppedListener_ = system->AddStoppedListener([this] { onStop_.Invoke(*this); });
}

void DespawnParticle::OnDestroy() {
    // The listener captures this, so it must not outlive the behaviour.
    if (auto* system = particles_.get()) system->RemoveStoppedListener(stoppedListener_);
}

void DespawnParticle::Reinitialize(const DespawnParticleReinitializingInfo& info) {
    auto* system = particles_.get();
    if (!system) throw InvalidOperationError(gameObject().name() + " has no particle system to play");
    transform().SetPosition(info.Position);
    transform().SetRotation(info.Rotation);
    system->Play();
}

}  // namespace gb::damagers
