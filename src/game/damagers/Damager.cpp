/*
 * Prepares a pooled damager for one use: it checks the car, builds the attacker configuration, and
 * only then writes position, attacker, owner and side.
 */
#include "game/damagers/Damager.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Entity.h"

namespace gb::damagers {

void Damager::Reinitialize(const DamagerReinitializingInfo& info) {
    if (!info.CharacterView) throw ArgumentError(gameObject().name() + " was released without a car");
    // Everything that can fail is asked first, so a failed reinitialisation changes nothing.
    const attacks::AttackerConfiguration configuration(info.Damage, info.DamageDebuf01, static_cast<float>(info.Impact),
                                                       damageType, &info.CharacterView->Entity());
    attacks::Attacker& configured = *attacker;
    transform().SetPosition(info.Position);
    configured.ApplyConfiguration(configuration);
    configuration_ = configuration;
    owner_.Reset(info.CharacterView);
    // Stored as a value apart from owner_, so Key() still names the right pool after the car is
    // gone.
    ownerSide_ = DamagerId::For(Type(), info.CharacterView->IsPlayer()).damagerOwner;
}

IDamagerOwner* Damager::owner() const {
    return owner_.get();
}

}  // namespace gb::damagers
