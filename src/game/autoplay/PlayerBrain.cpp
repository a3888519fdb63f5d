/*
 * Steers by playing a finger on the joystick, one decision per Drive call. A lifted finger waits
 * out its frames and goes down at the anchor; a held one is either let go, for an untaken touch or
 * an attack, or dragged towards the chase behaviour's target. Both kinds of lift go through LetGo,
 * which restarts the wait for the next touch.
 */
#include "game/autoplay/PlayerBrain.h"

#include <glm/geometric.hpp>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/bots/ChaseNearestEnemyBehaviour.h"
#include "game/cars/PlayerView.h"
#include "game/input/Joystick.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::autoplay {
namespace {
glm::vec2 Ground(const glm::vec3& position) {
    return {position.x, position.z};
}
constexpr float kNoDirection = 1e-6f;  // squared length
}  // namespace

PlayerBrain::PlayerBrain(engine::input::Pointer& pointer, engine::di::Container& container, input::Joystick& joystick,
                         spawning::ICharacterViewsProvider& views, glm::vec2 screenSize)
    : finger_(pointer),
      container_(container),
      joystick_(joystick),
      views_(views),
      // Low in the middle of the screen, where a thumb rests and no button sits.
      anchor_(screenSize.x * 0.5f, screenSize.y * 0.3f) {}

bots::ChaseNearestEnemyBehaviour* PlayerBrain::TargetingFor(cars::PlayerView& car) {
    // The targeting object is made anew for a different car or when the old one is gone; otherwise
    // it is reused across frames.
    if (car_.get() != &car || !targeting_) {
        car_ = &car;
        // The bots' own targeting, on a child at the car's origin, so that it measures from the car.
        engine::scene::Template brain{
            "", {{"name", "AutoplayTargeting"}, {"components", {{{"type", "ChaseNearestEnemyBehaviour"}}}}}};
        engine::scene::InstantiateOptions options;
        options.parent = &car.transform();
        options.position = car.transform().position();
        targeting_ = &container_.InstantiatePrefab(brain, options);
        if (auto* chase = targeting_->GetComponent<bots::ChaseNearestEnemyBehaviour>()) chase->Activate();
    }
    return targeting_->GetComponent<bots::ChaseNearestEnemyBehaviour>();
}

bool PlayerBrain::EnemyInReach(const cars::PlayerView& car) const {
    const glm::vec3 sensed = car.transform().position() + car.transform().forward() * kSenseAhead;
    for (cars::CharacterView* other : views_.AliveCharacters()) {
        if (other == &car) continue;
        // Height is ignored and squared lengths are compared, so the limit is 81. With a level
        // car, an enemy straight ahead counts up to 13 units away, one straight behind up to 5.
        const glm::vec2 offset = Ground(other->transform().position()) - Ground(sensed);
        if (glm::dot(offset, offset) <= kSenseRadius * kSenseRadius) return true;
    }
    return false;
}

void PlayerBrain::Drive() {
    cars::PlayerView* car = views_.Player();
    if (!car || car->IsDead()) return LetGo();
    ++sinceAttack_;
    if (!finger_.isDown()) {
        // With a limit of 2, the first call after a lift returns and the second presses.
        if (++liftedFor_ < kLiftedFrames) return;
        finger_.Press(anchor_);
        downFor_ = 0;
        return;
    }
    if (++downFor_ > kUntakenFrames && !joystick_.isDragging) return LetGo();
    if (EnemyInReach(*car) && sinceAttack_ >= kFramesBetweenAttacks) {
        sinceAttack_ = 0;
        return LetGo();
    }
    auto* chase = TargetingFor(*car);
    if (!chase) return;
    // The joystick's screen axes are the arena's: right is +x, up is +z.
    const glm::vec2 toward = Ground(chase->TargetPosition()) - Ground(car->transform().position());
    // Normalizing a near-zero vector would give no usable direction, so the finger stays where it
    // is.
    if (glm::dot(toward, toward) < kNoDirection) return;
    // The drag has the same length however far the target is, so only its direction changes.
    finger_.MoveTo(anchor_ + glm::normalize(toward) * kReach);
}

void PlayerBrain::LetGo() {
    if (finger_.isDown()) finger_.Release();
    liftedFor_ = 0;
}

}  // namespace gb::autoplay
