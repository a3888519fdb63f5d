/*
 * Decides whether the swarm may attack, and records the nearest enemy in the group view as a side
 * effect of the question.
 */
#include "game/minions/CanAttackRule.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Entity.h"
#include "game/minions/MinionGroupView.h"

namespace gb::minions {

void CanAttackRule::FindReferences() {
    if (!groupView) engine::core::Log::Error("CanAttackRule on '" + gameObject().name() + "' has no groupView");
}

bool CanAttackRule::IsValid() const {
    MinionGroupView* group = groupView.get();
    // This early exit leaves the group's previously chosen target as it was.
    if (!group || group->Targets().AliveTargets().size() < 2) return false;
    const glm::vec3 position = transform().position();
    const damagers::IDamagerOwner* nearest = group->NearestEnemy(position);
    // Stored before the range test, so the choice also changes when the enemy is too far or there
    // is none.
    group->SetClosestTarget(nearest);
    return nearest && glm::distance(nearest->Entity().transform().position(), position) <= triggerRadius;
}

}  // namespace gb::minions
