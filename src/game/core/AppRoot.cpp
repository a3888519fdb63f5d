/*
 * Prepares the engine, keeps its object across scene loads and announces the start; injection must
 * precede Start, which dereferences the signal bus.
 */
#include "game/core/AppRoot.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/StartApp.h"

namespace gb::core {

void AppRoot::Inject(engine::di::Injector& in) { in(signalBus_); }

void AppRoot::Start() {
    auto& engine = engine::app::Engine::Of(gameObject());
    engine.info().runInBackground = true;
    engine.info().targetFrameRate = 60;
    engine.world().DontDestroyOnLoad(gameObject());
    // Fired last, so receivers find the settings above in place.
    signalBus_->Fire(StartApp{});
}

}  // namespace gb::core
