#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/IAttackResolver.h"
#include "game/attacks/SingleColliderLocator.h"

namespace gb::attacks {

// Resolves its attacker's attack against the one body its locator finds.
class SingleAttackResolver : public engine::scene::Behaviour, public IAttackResolver {
public:
    engine::scene::Ref<Attacker> attacker;
    engine::scene::Ref<SingleColliderLocator> locator;

    template <class V>
    static void Reflect(V& v) {
        v("attacker", &SingleAttackResolver::attacker);
        v("locator", &SingleAttackResolver::locator);
    }

    AttackResult Resolve() override;
};

}  // namespace gb::attacks
