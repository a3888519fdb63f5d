#pragma once
#include "engine/scene/Ref.h"
#include "game/movement/PlayerInputProvider.h"
#include "game/statemachine/Rule.h"

namespace gb::carstates {

// Valid while the player's latest release of the finger is still fresh.
class PlayerWantAttackRule : public statemachine::Rule {
public:
    engine::scene::Ref<movement::PlayerInputProvider> playerInputProvider;

    template <class V>
    static void Reflect(V& v) {
        v("playerInputProvider", &PlayerWantAttackRule::playerInputProvider);
    }

    bool IsValid() const override;
};

}  // namespace gb::carstates
