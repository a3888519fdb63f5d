#pragma once
#include <glm/vec2.hpp>

namespace gb::engine::scene {
class GameObject;
}

namespace gb::engine::ui {

// What a UI handler learns about the pointer event it receives; positions in screen pixels.
struct PointerEventData {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};        // where the press began
    scene::GameObject* hit = nullptr;  // the graphic's object under the pointer
};

}  // namespace gb::engine::ui
