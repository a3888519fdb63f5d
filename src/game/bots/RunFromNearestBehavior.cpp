#include "game/bots/RunFromNearestBehavior.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "game/cars/CharacterView.h"

namespace gb::bots {
namespace {
constexpr float kFleeDistance = 10;  // how far ahead of the bot the flee point lies, per threat
}

void RunFromNearestBehavior::CalculateTargetPosition() {
    glm::vec2 own = Ground(BotPosition());
    glm::vec2 away(0);
    for (cars::CharacterView* car : Threats(OtherAliveCars()))
        away += glm::normalize(own - Ground(car->transform().position()));
    glm::vec2 target = own + kFleeDistance * away;
    targetPosition_ = {target.x, 0, target.y};
}

}  // namespace gb::bots
