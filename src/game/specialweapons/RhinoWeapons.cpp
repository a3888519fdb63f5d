/*
 * Plays and resolves a stomp from the attack clip: Start sets up the attacker and binds the
 * markers, StartAttack shows the effects and strikes, and the inherited EndAttack finishes.
 */
#include "game/specialweapons/RhinoWeapons.h"

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void RhinoWeapons::Awake() {
    Weapon::Awake();
    ready_ = HasParts(
        *this, {{"attackResolver", static_cast<bool>(attackResolver)}, {"attacker", static_cast<bool>(attacker)}});
}

void RhinoWeapons::Start() {
    if (!ready_) return;
    ConfigureAttacker(*this, *attacker, damageType);
    clip_.Bind(CharacterAnimator(), *this, &RhinoWeapons::StartAttack, &RhinoWeapons::EndAttack);
}

void RhinoWeapons::OnDestroy() {
    ring_.Kill();
    clip_.Release();
    Weapon::OnDestroy();
}

bool RhinoWeapons::CanAttack() const {
    return ready_ && Weapon::CanAttack();
}

void RhinoWeapons::StartAttack() {
    if (!isActiveAndEnabled()) return;
    if (auto* circle = viewCircle.get()) {
        // A ring still growing from the last stomp would go on scaling the same transform.
        ring_.Kill();
        ring_ = engine::tween::Tweens::Scale(circle->transform(), glm::vec3(1), animationTime)
                    .From(glm::vec3(0))
                    .SetEase(ease);
    }
    if (auto* fx = impactFx.get()) fx->Play();
    // Resolved once whatever it hits, with no retry on later frames. The ring and the particles
    // are optional, so a stomp strikes without them too.
    attackResolver->Resolve();
    ++stomps_;
}

}  // namespace gb::specialweapons
