#pragma once
#include <glm/vec2.hpp>

#include "engine/core/AppInfo.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"

namespace gb::ui {

enum class SimulatedDevice { None = 0, IPhoneX = 1 };
GB_ENUM_NAMES(SimulatedDevice, None, IPhoneX)

// Fits its panel to the screen's safe area, so nothing sits under a notch or a rounded corner;
// the bottom inset is kept to 40 pixels at most, since a home bar only needs that much.
class SafeAreaScaler : public engine::scene::Behaviour {
public:
    SimulatedDevice simulateDevice = SimulatedDevice::None;

    void Awake() override;
    // The panel's anchors for a safe area (pixels, origin bottom-left) on a screen.
    static std::pair<glm::vec2, glm::vec2> Anchors(engine::core::Rect safeArea, glm::vec2 screen);

    template <class V>
    static void Reflect(V& v) {
        v("simulateDevice", &SafeAreaScaler::simulateDevice);
    }
};

}  // namespace gb::ui
