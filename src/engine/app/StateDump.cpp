#include "engine/app/StateDump.h"

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace gb::engine::app {
namespace {
std::vector<StateDump::Contributor>& Contributors() {
    static std::vector<StateDump::Contributor> contributors;
    return contributors;
}
}  // namespace

void StateDump::AddContributor(Contributor contributor) { Contributors().push_back(std::move(contributor)); }

void StateDump::ClearContributors() { Contributors().clear(); }

nlohmann::json StateDump::Collect(Engine& engine) {
    nlohmann::json state = nlohmann::json::object();
    auto& world = engine.world();
    state["frame"] = engine.clock().frameCount();
    state["time"] = engine.clock().time();
    // What the modules were told they run on, so a run can show its target was honoured.
    state["build"] = EnumToString(engine.info().build);
    state["platform"] = EnumToString(engine.info().platform);
    state["activeScene"] = world.activeScene() ? world.activeScene()->name() : "";
    nlohmann::json scenes = nlohmann::json::array();
    for (int i = 0; i < world.sceneCount(); ++i) scenes.push_back(world.GetSceneAt(i).name());
    state["scenes"] = scenes;
    for (auto& contributor : Contributors()) {
        try {
            contributor(engine, state);
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
    // Counted last, so that a contributor's own error is part of the figures.
    state["errors"] = core::Log::Count(core::LogLevel::Error);
    state["warnings"] = core::Log::Count(core::LogLevel::Warning);
    return state;
}

}  // namespace gb::engine::app
