#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace gb::engine::scene {
class GameObject;
}

namespace gb::ui {

// Where a world point shows inside a UI element: a local point of `parent` (relative to its
// pivot), as the main camera sees it; nullopt without a camera or behind it. HUD elements that
// sit over cars place themselves with it, so they always face the screen.
std::optional<glm::vec2> WorldToUiPoint(const glm::vec3& world, const engine::scene::GameObject& parent);

}  // namespace gb::ui
