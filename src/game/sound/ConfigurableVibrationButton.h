#pragma once
#include "game/sound/AdvancedVibrationButton.h"

namespace gb::sound {

// A pattern set on the button itself, for trying patterns out (the debug tester).
class ConfigurableVibrationButton : public AdvancedVibrationButton {
public:
    template <class V>
    static void Reflect(V& v) {
        AdvancedVibrationButton::Reflect(v);
    }
};

}  // namespace gb::sound
