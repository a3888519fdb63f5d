/*
 * Runs a repeating routine that asks the derived class for a new target point, from Activate until
 * Disable. It also gives those classes the list of other living cars, told apart by ground
 * position.
 */
#include "game/bots/BotMoveBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/di/Container.h"
#include "game/cars/CharacterView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::bots {
namespace {
constexpr float kSamePosition = 1e-10f;  // squared difference
}

void BotMoveBehaviour::Inject(engine::di::Injector& in) {
    in(characterViewsProvider_);
}

void BotMoveBehaviour::Activate() {
    // Stopping first keeps a second Activate from leaving two routines running.
    StopRoutine(positionRoutine_);
    positionRoutine_ = StartRoutine(UpdatePosition());
}

void BotMoveBehaviour::Disable() {
    StopRoutine(positionRoutine_);
}

engine::scene::Routine BotMoveBehaviour::UpdatePosition() {
    while (true) {
        CalculateTargetPosition();
        co_await engine::scene::Seconds{updatePositionTime};
    }
}

glm::vec3 BotMoveBehaviour::BotPosition() const {
    return transform().position();
}

bool BotMoveBehaviour::SameGroundPosition(const glm::vec3& a, const glm::vec3& b) {
    glm::vec2 d = Ground(a) - Ground(b);
    return glm::dot(d, d) < kSamePosition;
}

spawning::CarList BotMoveBehaviour::OtherAliveCars() const {
    glm::vec3 own = BotPosition();
    spawning::CarList others;
    // The bot is recognised by where it stands, not by identity, so a car at the same x and z is
    // left out too, whatever its height.
    for (cars::CharacterView* car : characterViews().AliveCharacters())
        if (!SameGroundPosition(car->transform().position(), own)) others.push_back(car);
    return others;
}

}  // namespace gb::bots
