/*
 * Works out a ring of landing points around the weapon and throws one banana at each. FireMines
 * starts the Throw routine, which takes mines from the base class's SpawnMine, sends them off with
 * Fly and calls EndAttack when done.
 */
#include "game/specialweapons/MonkeyWeapon.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/cars/CharacterView.h"
#include "game/damagers/Mine.h"

namespace gb::specialweapons {

void MonkeyWeapon::Inject(engine::di::Injector& in) {
    MinethrowerWeapon::Inject(in);
    in.Lazy(roundBounds_);
}

std::vector<glm::vec3> MonkeyWeapon::LandPoints(float jumpDuration) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const glm::vec3 from = transform().position();
    glm::vec3 velocity{0};
    if (auto* car = gameObject().GetComponentInParent<cars::CharacterView>()) velocity = car->Rigidbody().velocity();
    const glm::vec3 offset = velocityCorrectionCoef * velocity * jumpDuration;
    const float radius = roundBounds_->radius;
    std::vector<glm::vec3> points;
    float angle = engine::core::Random::Range(0.f, kTurn);
    // Three bananas stand a third of a turn, or 120 degrees, apart.
    for (int k = 0; k < bananasPerShoot; ++k, angle += kTurn / static_cast<float>(bananasPerShoot)) {
        glm::vec3 point{from.x + std::cos(angle) * distance + offset.x, from.y,
                        from.z + std::sin(angle) * distance + offset.z};
        // Onto the rim, not over it.
        const float out = glm::length(glm::vec2(point.x, point.z));
        // The arena's circle is centred on the world origin. With a radius of 10, a point at x 12,
        // z 16 is 20 out, so both are halved to 6 and 8.
        if (out > radius) {
            point.x *= radius / out;
            point.z *= radius / out;
        }
        points.push_back(point);
    }
    return points;
}

void MonkeyWeapon::FireMines() {
    StartRoutine(Throw());
}

engine::scene::Routine MonkeyWeapon::Throw() {
    // The first mine is spawned ahead of the loop because the landing points need its
    // JumpDuration. The points are worked out once, so later bananas keep to the car's position
    // and speed at the first throw.
    engine::scene::Ref<damagers::Mine> first(&SpawnMine());
    const std::vector<glm::vec3> points = LandPoints(first->JumpDuration);
    for (std::size_t i = 0; i < points.size(); ++i) {
        damagers::Mine* banana = i == 0 ? first.get() : &SpawnMine();
        if (banana) banana->Fly(points[i]);
        // The wait follows the last banana too: three at 0.2 seconds leave at about 0, 0.2 and
        // 0.4, and the attack ends at about 0.6.
        co_await engine::scene::Seconds{delayBetweenThrowing};
    }
    EndAttack();
}

}  // namespace gb::specialweapons
