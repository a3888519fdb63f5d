#pragma once

namespace gb::engine::app {
class Engine;
}

namespace gb {

// The game on top of the engine: registers its modules, installers, component types
// and state-dump keys, then opens the splash scene, where start-up begins.
class Gearbrawl {
public:
    // Once per process, before the first engine runs the game.
    static void RegisterTypes();
    // Prepares a fresh engine to run the game from its first scene.
    static void Boot(engine::app::Engine& engine);
};

}  // namespace gb
