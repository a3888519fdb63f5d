#pragma once
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::craftingroom {

// The only places the crafting room reaches the running world: to destroy what it made (a room,
// a weapon part) at the end of the current frame stage, to read the frame's game time, and to
// cast rays through its camera.
inline void DestroyRoomObject(engine::scene::GameObject& object) {
    engine::scene::World::Current().Destroy(object);
}

inline float FrameDeltaTime() {
    return engine::scene::World::Current().clock().deltaTime();
}

inline bool RaycastFromScreen(const engine::render::Camera& camera, glm::vec2 screenPoint, float maxDistance,
                              std::uint32_t mask, engine::physics::RaycastHit& hit) {
    const auto ray = camera.ScreenPointToRay(screenPoint);
    return engine::physics::PhysicsWorld::Current().Raycast(ray.origin, ray.direction, maxDistance, hit, mask);
}

}  // namespace gb::craftingroom
