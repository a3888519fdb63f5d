#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "game/replay/ContentHash.h"

namespace gb::replay {

// A recorded run: what it started from (seed, build, platform, the game data's hash) and every
// input event with the frame it reached the game in. Playing the events back on the same data
// from the same seed plays the same game.
struct Replay {
    struct PointerInput {
        std::int32_t frame;
        engine::input::PointerEvent event;
    };
    struct KeyInput {
        std::int32_t frame;
        engine::input::KeyEvent event;
    };

    static constexpr const char* kFormat = "gearbrawl-replay";
    static constexpr int kVersion = 1;

    std::uint64_t seed = 0;
    std::string build = "debug";
    std::string platform = "editor";
    std::int32_t frames = 0;  // frames the recorded run ran
    ContentHash content;
    // The run's debug-panel script ("NAME@SECONDS"), run again on replay; its taps' fingers are
    // among the input events, which take their place.
    std::vector<std::string> debugActions;
    std::vector<PointerInput> pointer;
    std::vector<KeyInput> keys;

    // Written to a temporary name, then renamed into place; false (with an error line) when the
    // file cannot be written, leaving nothing half-written.
    bool Save(const std::filesystem::path& path) const;
    // Throws FormatError naming what is wrong: unreadable, truncated, not a replay, edited.
    static Replay Load(const std::filesystem::path& path);
    static Replay Parse(const std::string& text);
    std::string Serialize() const;
};

}  // namespace gb::replay
