#pragma once
#include "game/damagers/IDamagerOwner.h"
#include "game/minions/BehaviourModifier.h"

namespace gb::minions {

// Aims every seek behaviour at one car.
class UpdateSeekTarget : public BehaviourModifier {
public:
    explicit UpdateSeekTarget(const damagers::IDamagerOwner* target) : CharacterTarget(target) {}
    void ApplyTo(AgentBehaviour& behaviour) const override;

    const damagers::IDamagerOwner* CharacterTarget;
};

}  // namespace gb::minions
