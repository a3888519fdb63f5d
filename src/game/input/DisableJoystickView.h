#pragma once
#include "game/core/LockableCommand.h"

namespace gb::engine::scene {
class World;
}

namespace gb::input {

// Hides the joystick view and keeps it hidden; the joystick itself still steers.
class DisableJoystickView : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    engine::scene::World* world_ = nullptr;
};

}  // namespace gb::input
