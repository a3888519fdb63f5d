#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::engine::scene {
class World;
}

namespace gb::flow {

// The splash scene's behaviour: one frame after it starts it loads the loader scene,
// then starts unloading the splash scene.
class InitialSplash : public engine::scene::Behaviour {
public:
    void Start() override;

private:
    static engine::scene::Routine LoadLoader(engine::scene::World& world);
};

}  // namespace gb::flow
