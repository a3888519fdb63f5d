#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::tools {

// Keeps its object (with the whole tree it belongs to) alive across scene changes.
class DontDestroyOnLoadObject : public engine::scene::Behaviour {
public:
    void Awake() override;
};

}  // namespace gb::tools
