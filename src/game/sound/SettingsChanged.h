#pragma once
#include <tuple>

#include "game/sound/SettingsType.h"

namespace gb::sound {

// The player turned one of the switches on or off from the settings window.
struct SettingsChanged {
    SettingsType type = SettingsType::Sound;
    bool state = false;
    auto Values() const { return std::tie(type, state); }
};

}  // namespace gb::sound
