#pragma once
#include <functional>
#include <nlohmann/json.hpp>

namespace gb::engine::app {

class Engine;

// The JSON description of a running game that `--dump-state` writes at exit: the
// engine's own keys (frame, activeScene, scenes, errors, warnings) and whatever each
// subsystem contributes.
class StateDump {
public:
    // Adds the keys of one subsystem of `engine`.
    using Contributor = std::function<void(Engine& engine, nlohmann::json& state)>;

    static void AddContributor(Contributor contributor);
    static void ClearContributors();
    static nlohmann::json Collect(Engine& engine);
};

}  // namespace gb::engine::app
