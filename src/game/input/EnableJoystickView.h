#pragma once
#include "game/core/LockableCommand.h"

namespace gb::engine::scene {
class World;
}

namespace gb::input {

// Lets the joystick view show itself under the finger again.
class EnableJoystickView : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    engine::scene::World* world_ = nullptr;
};

}  // namespace gb::input
