#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/tools/PlayerPrefsStoredValue.h"

namespace gb::engine::app {
class Engine;
}
namespace gb::debug {
class DebugPanel;
}

namespace gb::flow {

// The debug panel's "Quality" page: the renderer's resolution scale, shadows and effects and the
// target frame rate ("Resolution scale 0.5", "Shadows off", "Effects on", "Target frame rate 30"),
// kept in the preferences so a tester's choice holds across restarts. A value the game cannot take
// is refused with a warning that says why, and the last good one stays.
class QualitySettings {
public:
    static constexpr const char* kPage = "Quality";
    static constexpr std::array<int, 3> kFrameRates{30, 60, 120};

    // Restores the stored choices (a stored value that is not valid goes back to its default, with
    // a warning) and applies them to the engine at once.
    explicit QualitySettings(engine::app::Engine& engine);
    void AddTo(debug::DebugPanel& panel);

private:
    void ChooseScale(std::string_view text);
    void ChooseFrameRate(std::string_view text);
    // "on" or "off" for one of the two switches.
    void ChooseSwitch(tools::PlayerPrefsStoredValue<bool>& stored, std::string_view name, std::string_view text);
    void Apply();

    engine::app::Engine& engine_;
    tools::PlayerPrefsStoredValue<float> scale_;
    tools::PlayerPrefsStoredValue<bool> shadows_;
    tools::PlayerPrefsStoredValue<bool> effects_;
    tools::PlayerPrefsStoredValue<int> frameRate_;
};

}  // namespace gb::flow
