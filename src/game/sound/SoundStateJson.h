#pragma once
#include <nlohmann/json.hpp>

namespace gb::engine::di {
class Container;
}

namespace gb::sound {

// The state dump's "sound": the three switches, the one-shots playing now and those played
// since start; null before the sound module is installed.
nlohmann::json SoundStateJson(engine::di::Container& app);

}  // namespace gb::sound
