#pragma once
#include <array>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/AppInfo.h"

namespace gb::engine::ui {

// Where one UI element ended up on the screen: its rectangle in its own canvas units and the 2D
// affine map from that space (origin at the pivot) to screen pixels (origin bottom-left). The map
// carries the canvas scale factor and every local scale, rotation and offset above the element,
// so a renderer draws the four ScreenCorners and hit testing inverts the same map.
struct UiPlacement {
    glm::vec2 size{0};         // canvas units, before any scale
    glm::vec2 pivot{0.5f};     // normalised, (0, 0) the bottom-left corner
    glm::mat3 toScreen{1.0f};  // local (relative to the pivot) -> screen pixels

    // The rectangle in local units: x, y of its bottom-left corner relative to the pivot.
    core::Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    // nullopt when the element is scaled to nothing.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // The axis-aligned box around the corners: the exact rectangle when nothing is rotated.
    core::Rect ScreenRect() const;
    glm::vec2 ScreenPivot() const { return LocalToScreen({0, 0}); }
    // Counter-clockwise degrees of the local X axis on the screen.
    float rotation() const;
    // Screen pixels per local unit along the local X and Y axes.
    glm::vec2 pixelScale() const;
    bool Contains(glm::vec2 screen) const;
};

}  // namespace gb::engine::ui
