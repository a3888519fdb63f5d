#pragma once
#include "engine/di/Lazy.h"
#include "game/cameras/CameraType.h"
#include "game/core/LockableCommand.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::engine::scene {
class Transform;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::cameras {

class GameCamerasController;

// Makes the camera of one type the active one and points it at its target: the player car's
// camera anchor, or nothing. With ShouldBlock set the command also waits for the blend.
class SwitchCameraCommand : public core::LockableCommand {
public:
    bool ShouldBlock = false;

    void Inject(engine::di::Injector& in) override;

protected:
    SwitchCameraCommand(CameraType type, bool followsPlayer) : type_(type), followsPlayer_(followsPlayer) {}
    void Execute() override;

private:
    // The player car's anchor; nullptr when the command follows nothing or there is no player car.
    engine::scene::Transform* Target() const;

    CameraType type_;
    bool followsPlayer_;
    engine::di::Lazy<GameCamerasController> controller_;
    spawning::ICharacterViewsProvider* characterViews_ = nullptr;
};

}  // namespace gb::cameras
