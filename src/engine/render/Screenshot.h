#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::render {

// `--screenshot`: once frame N has been drawn, its picture goes to a PNG file and the
// engine is asked to quit.
class Screenshot {
public:
    struct Outcome {
        bool taken = false;  // frame N was reached
        bool written = false;
        std::string error;
    };

    // Watches the engine's frames from now on; the outcome fills in when frame N is drawn.
    static std::shared_ptr<const Outcome> Arm(app::Engine& engine, std::filesystem::path file, int frame);
};

}  // namespace gb::engine::render
