#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/attacks/StandardAttackResolver.h"

namespace gb::damagers {

// A blast: one attack resolved at once, with an optional effect turned toward the camera.
// Templates wire it to their own events.
class Explosion : public engine::scene::Behaviour {
public:
    engine::scene::Ref<attacks::StandardAttackResolver> resolver;
    std::string explosionFx;  // resource path of the effect's template; empty for none

    template <class V>
    static void Reflect(V& v) {
        v("resolver", &Explosion::resolver);
        v("explosionFx", &Explosion::explosionFx);
    }

    attacks::AttackResult Explode();
};

}  // namespace gb::damagers
