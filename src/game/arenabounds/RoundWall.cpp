/*
 * Builds a ring of box colliders once, when its object wakes, from four dimensions that are
 * checked first. Every side is the same box, turned by a different angle, and is a child of the
 * wall's transform.
 */
#include "game/arenabounds/RoundWall.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::arena {

void RoundWall::Awake() {
    // Written as !(x > 0) so that NaN is refused too; the sum is finite only if all three values
    // are.
    if (!(radius > 0) || !(height > 0) || !(thickness > 0) || !std::isfinite(radius + height + thickness) ||
        segments < kMinSegments) {
        engine::core::Log::Error("RoundWall on " + gameObject().name() +
                                 " needs a positive radius, height and thickness and at least " +
                                 std::to_string(kMinSegments) + " segments; it builds no wall");
        return;
    }
    // With 24 segments this is 7.5 degrees; at radius 10 and thickness 4 the apothem is about 9.91
    // and the length about 2.61 + 1.05 = 3.66.
    const float half = std::numbers::pi_v<float> / static_cast<float>(segments);  // half a side's angle
    const float apothem = radius * std::cos(half);
    // Past each end by what the thickness takes at the corner's angle: the back edges meet.
    const float length = 2 * radius * std::sin(half) + 2 * thickness * std::tan(half);
    engine::scene::World& world = gameObject().world();
    for (int i = 0; i < segments; ++i) {
        const float angle = (2 * static_cast<float>(i) + 1) * half;  // the side's middle
        engine::scene::GameObject& side = world.CreateGameObject("WallSide" + std::to_string(i), &gameObject().scene());
        side.SetLayer(gameObject().layer());
        side.transform().SetParent(&transform(), false);
        // The box is placed by its centre, so half the thickness puts its inner face on the
        // apothem.
        const float out = apothem + thickness / 2;
        side.transform().SetLocalPosition({out * std::sin(angle), 0, out * std::cos(angle)});
        side.transform().SetLocalEulerAngles({0, angle * 180 / std::numbers::pi_v<float>, 0});
        side.AddComponent<engine::physics::BoxCollider>().SetSize({length, height, thickness});
    }
}

}  // namespace gb::arena
