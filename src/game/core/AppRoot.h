#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::core {

// The root behaviour of the first application scene: on its first frame it keeps the
// application running in the background at 60 frames per second, survives scene
// loads and fires StartApp.
class AppRoot : public engine::scene::Behaviour {
public:
    void Inject(engine::di::Injector& in) override;
    void Start() override;

private:
    engine::di::SignalBus* signalBus_ = nullptr;
};

}  // namespace gb::core
