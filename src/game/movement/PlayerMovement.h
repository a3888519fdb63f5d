#pragma once
#include "engine/scene/Ref.h"
#include "game/movement/CharacterMovement.h"

namespace gb::movement {

class PlayerInputProvider;

// The player's car waits for the first touch before it drives.
class PlayerMovement : public CharacterMovement {
public:
    engine::scene::Ref<PlayerInputProvider> playerInputProvider;

    template <class V>
    static void Reflect(V& v) {
        CharacterMovement::Reflect(v);
        v("playerInputProvider", &PlayerMovement::playerInputProvider);
    }

    bool CanUpdateMove() const override;
};

}  // namespace gb::movement
