#pragma once

namespace gb::flow {

// The scene names of the application.
struct Scenes {
    static constexpr const char* Loader = "Loader";
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* Game = "Game";
    static constexpr const char* PhysicsSimulation = "PhysicsSimulation";
};

}  // namespace gb::flow
