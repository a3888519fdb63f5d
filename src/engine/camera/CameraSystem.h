#pragma once
#include <cstdint>
#include <vector>

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::camera {

class CameraBrain;
class Vcam;

// The engine service behind the virtual cameras: it knows the enabled cameras and brains and,
// once per frame in the camera stage (after LateUpdate, so every target has moved), lets each
// brain place its camera.
class CameraSystem {
public:
    // The engine's system, made (and hooked into its frame) on first call.
    static CameraSystem& Of(app::Engine& engine);

    void Add(Vcam& vcam);
    void Remove(Vcam& vcam);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // The enabled camera the brains show: the highest priority, the one enabled last on a tie;
    // nullptr without any.
    Vcam* Live() const;
    // The camera stage of one frame.
    void Update();

private:
    struct Entry {
        Vcam* vcam;
        std::uint64_t enabledOrder;
    };

    std::vector<Entry> vcams_;
    std::vector<CameraBrain*> brains_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace gb::engine::camera
