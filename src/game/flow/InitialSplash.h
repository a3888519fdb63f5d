#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::flow {

// The splash scene's behaviour: one frame after it starts it loads the loader scene,
// then starts unloading the splash scene.
class InitialSplash : public engine::scene::Behaviour {
public:
    void Start() override;

private:
    static engine::scene::Routine LoadLoader();
};

}  // namespace gb::flow
