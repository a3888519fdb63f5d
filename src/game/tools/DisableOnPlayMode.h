#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::tools {

// Deactivates its object as soon as it is created: for helpers that only matter
// while a scene is being edited.
class DisableOnPlayMode : public engine::scene::Behaviour {
public:
    void Awake() override;
};

}  // namespace gb::tools
