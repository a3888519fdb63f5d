#pragma once
#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::craftingroom {

// The only places the crafting room reaches its world: to destroy what it made (a room, a weapon
// part) at the end of the current frame stage, to read the frame's game time, and to cast rays
// through its camera, each in the world of the object it is given.
inline void DestroyRoomObject(engine::scene::GameObject& object) {
    object.world().Destroy(object);
}

inline float FrameDeltaTime(const engine::scene::GameObject& object) {
    return object.world().clock().deltaTime();
}

inline bool RaycastFromScreen(const engine::render::Camera& camera, glm::vec2 screenPoint, float maxDistance,
                              std::uint32_t mask, engine::physics::RaycastHit& hit) {
    const auto ray = camera.ScreenPointToRay(screenPoint);
    auto& physics = engine::physics::PhysicsWorld::Of(engine::app::Engine::Of(camera.gameObject()));
    return physics.Raycast(ray.origin, ray.direction, maxDistance, hit, mask);
}

}  // namespace gb::craftingroom
