#pragma once
#include "game/minions/AgentBehaviour.h"

namespace gb::minions {

// A behaviour that reacts to the swarm members around the agent.
class FlockingBehaviour : public AgentBehaviour {};

}  // namespace gb::minions
