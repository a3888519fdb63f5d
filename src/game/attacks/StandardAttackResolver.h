/*
 * Pairs an attacker with a locator, both named in the template, and makes one strike out of them
 * on each Resolve.
 */
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/IAttackResolver.h"
#include "game/attacks/Locator.h"

namespace gb::attacks {

// Resolves its attacker's attack against everything its locator finds.
class StandardAttackResolver : public engine::scene::Behaviour, public IAttackResolver {
public:
    engine::scene::Ref<Attacker> attacker;
    // Typed as the common base, so locators that gather many colliders and those that report just
    // one both fit.
    engine::scene::Ref<Locator> locator;

    template <class V>
    static void Reflect(V& v) {
        v("attacker", &StandardAttackResolver::attacker);
        v("locator", &StandardAttackResolver::locator);
    }

    AttackResult Resolve() override;
};

}  // namespace gb::attacks
