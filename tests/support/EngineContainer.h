#pragma once
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/Containers.h"
#include "support/HeadlessEngine.h"

namespace gb::test {

// A root container of the engine's world that hands out the engine, its world and its thread pool,
// as the game's application container does. Started, the engine ticks it.
class EngineContainer : public engine::di::Container {
public:
    explicit EngineContainer(HeadlessEngine& host) : EngineContainer(*host.engine) {}
    explicit EngineContainer(engine::app::Engine& engine)
        : engine::di::Container(engine::di::Containers::Of(engine.world())) {
        Bind<engine::app::Engine>().FromInstance(&engine);
        Bind<engine::scene::World>().FromInstance(&engine.world());
        Bind<engine::async::ThreadPool>().FromInstance(&engine.threadPool());
    }
};

}  // namespace gb::test
