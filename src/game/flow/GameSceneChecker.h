#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::flow {

// Makes the game scene the active scene on its first frame.
class GameSceneChecker : public engine::scene::Behaviour {
public:
    void Start() override;
};

}  // namespace gb::flow
