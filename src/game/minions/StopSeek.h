#pragma once
#include "game/minions/BehaviourModifier.h"

namespace gb::minions {

// Leaves every seek behaviour without a target.
class StopSeek : public BehaviourModifier {
public:
    void ApplyTo(AgentBehaviour& behaviour) const override;
};

}  // namespace gb::minions
