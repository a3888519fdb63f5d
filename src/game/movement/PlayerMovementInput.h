#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::input {
class Joystick;
}

namespace gb::movement {

class PlayerMovement;

// Steers the player's car with the joystick. Only a new, non-zero direction is passed
// on, so letting go of the joystick keeps the last heading.
class PlayerMovementInput : public engine::scene::Behaviour {
public:
    engine::scene::Ref<PlayerMovement> character;

    template <class V>
    static void Reflect(V& v) {
        v("character", &PlayerMovementInput::character);
    }

    void Inject(engine::di::Injector& in) override;
    void Update() override;

private:
    input::Joystick* joystick_ = nullptr;
    glm::vec2 direction_{0};
};

}  // namespace gb::movement
