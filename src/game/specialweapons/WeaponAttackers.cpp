/*
 * Shared set-up for weapons: ConfigureAttacker hands a weapon's damage figures to its attacker,
 * and HasParts reports absent parts so that the caller can stay idle.
 */
#include "game/specialweapons/WeaponAttackers.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "game/attacks/AttackerConfiguration.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/weapons/Weapon.h"

namespace gb::specialweapons {

void ConfigureAttacker(const weapons::Weapon& weapon, attacks::Attacker& attacker, combat::DamageType damageType) {
    attacker.ApplyConfiguration(attacks::AttackerConfiguration(weapon.damage, weapon.DamageDebuf01(),
                                                               static_cast<float>(weapon.impact), damageType,
                                                               &weapon.characterView().Entity()));
}

bool HasParts(const weapons::Weapon& weapon, std::initializer_list<std::pair<const char*, bool>> parts) {
    // The car's template names the car's root; a weapon on its own is named by its own top.
    const engine::scene::Transform* root = &weapon.transform();
    // Without a car above it, the weapon is named by its topmost parent, or by itself when it has
    // none.
    if (auto* car = weapon.gameObject().GetComponentInParent<cars::CharacterView>())
        root = &car->transform();
    else
        while (root->parent()) root = root->parent();
    bool complete = true;
    for (const auto& [name, present] : parts) {
        // The loop carries on after a missing part, so one run reports them all: two false entries
        // of three give two error lines and a false result.
        if (present) continue;
        complete = false;
        // typeid on the reference yields the derived weapon's type, not Weapon.
        engine::core::Log::Error(TypeNameOf(typeid(weapon)) + " of '" + root->gameObject().name() + "' has no " + name +
                                 "; it cannot attack");
    }
    return complete;
}

}  // namespace gb::specialweapons
