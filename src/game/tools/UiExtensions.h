#pragma once

namespace gb::engine::app {
class Engine;
}

namespace gb::tools {

class UiExtensions {
public:
    // The screen's density in dots per inch, as the platform reports it (96 without a screen).
    static float GetDPI(const engine::app::Engine& engine);
};

}  // namespace gb::tools
