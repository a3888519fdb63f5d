#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/tween/Ease.h"
#include "game/minions/BehaviourType.h"
#include "game/minions/GroupStateType.h"

namespace gb::minions {

// How a swarm steers in one group state: which behaviours are on, their weights and radii,
// and the limits of every agent's motion.
struct BoidsSetting {
    GroupStateType groupStateType = GroupStateType::Stand;
    std::vector<BehaviourType> behaviours;  // the active ones; written by name in data
    float cohesionWeight = 0;
    float cohesionRadius = 0;
    float seekWeight = 1;
    float seekRadius = 2;  // inside it an agent slows down as it arrives
    float separationWeight = 0;
    float separationDistance = 0.75f;
    // Push strength by nearness (1 - relative squared distance); without a curve the push is nil.
    std::optional<engine::tween::Ease> separationEase;
    float avoidObstaclesDistance = 0;
    float avoidObstaclesWeight = 0;
    float wanderWeight = 0;
    float aheadDistance = 0;
    float randomAngle = 45;  // degrees either side
    int repeatFrame = 10;    // physics steps between new wander points
    float epsilon = 0.5f;    // slowest speed that moves
    float velocityLimit = 20;
    float steeringForceLimit = 5;
    float angularSpeed = 8;  // divided by 10: the share of the new heading taken per step
    float friction = 0.1f;

    template <class V>
    static void Reflect(V& v) {
        v("groupStateType", &BoidsSetting::groupStateType);
        v("behaviours", &BoidsSetting::behaviours);
        v("cohesionWeight", &BoidsSetting::cohesionWeight);
        v("cohesionRadius", &BoidsSetting::cohesionRadius);
        v("seekWeight", &BoidsSetting::seekWeight);
        v("seekRadius", &BoidsSetting::seekRadius);
        v("separationWeight", &BoidsSetting::separationWeight);
        v("separationDistance", &BoidsSetting::separationDistance);
        v("separationEase", &BoidsSetting::separationEase);
        v("avoidObstaclesDistance", &BoidsSetting::avoidObstaclesDistance);
        v("avoidObstaclesWeight", &BoidsSetting::avoidObstaclesWeight);
        v("wanderWeight", &BoidsSetting::wanderWeight);
        v("aheadDistance", &BoidsSetting::aheadDistance);
        v("randomAngle", &BoidsSetting::randomAngle);
        v("repeatFrame", &BoidsSetting::repeatFrame);
        v("epsilon", &BoidsSetting::epsilon);
        v("velocityLimit", &BoidsSetting::velocityLimit);
        v("steeringForceLimit", &BoidsSetting::steeringForceLimit);
        v("angularSpeed", &BoidsSetting::angularSpeed);
        v("friction", &BoidsSetting::friction);
    }

    bool Has(BehaviourType type) const {
        return std::find(behaviours.begin(), behaviours.end(), type) != behaviours.end();
    }
};

}  // namespace gb::minions
