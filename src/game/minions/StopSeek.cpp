/*
 * Clears the target of a seek behaviour and passes over other kinds.
 */
#include "game/minions/StopSeek.h"

#include "game/minions/SeekBehaviour.h"

namespace gb::minions {

void StopSeek::ApplyTo(AgentBehaviour& behaviour) const {
    if (auto* seek = dynamic_cast<SeekBehaviour*>(&behaviour)) seek->ClearTarget();
}

}  // namespace gb::minions
