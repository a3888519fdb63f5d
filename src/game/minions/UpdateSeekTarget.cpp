/*
 * Sets a seek behaviour's target, or clears it when CharacterTarget is null; behaviours of other
 * kinds stay unchanged.
 */
#include "game/minions/UpdateSeekTarget.h"

#include "game/minions/SeekBehaviour.h"

namespace gb::minions {

void UpdateSeekTarget::ApplyTo(AgentBehaviour& behaviour) const {
    if (auto* seek = dynamic_cast<SeekBehaviour*>(&behaviour)) {
        if (CharacterTarget)
            seek->SetTarget(CharacterTarget);
        else
            seek->ClearTarget();
    }
}

}  // namespace gb::minions
