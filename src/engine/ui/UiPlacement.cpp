/*
 * Converts points between an element's local units and screen pixels through the toScreen matrix.
 * ScreenCorners maps the local rectangle forward, and ScreenRect bounds the result. Contains goes
 * the other way, testing the point in local space, so turned elements are hit by their real shape.
 */
#include "engine/ui/UiPlacement.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace gb::engine::ui {

glm::vec2 UiPlacement::LocalToScreen(glm::vec2 local) const {
    glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

std::optional<glm::vec2> UiPlacement::ScreenToLocal(glm::vec2 screen) const {
    float det = glm::determinant(toScreen);
    // A zero scale on either axis flattens the element, so no inverse exists; Contains then
    // reports a miss.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
    return glm::vec2(p.x, p.y);
}

std::array<glm::vec2, 4> UiPlacement::ScreenCorners() const {
    core::Rect r = localRect();
    return {LocalToScreen({r.x, r.y}), LocalToScreen({r.x, r.y + r.height}),
            LocalToScreen({r.x + r.width, r.y + r.height}), LocalToScreen({r.x + r.width, r.y})};
}

core::Rect UiPlacement::ScreenRect() const {
    auto corners = ScreenCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    // The box is axis-aligned: a 100x100 square turned by 45 degrees yields about 141x141.
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float UiPlacement::rotation() const {
    return glm::degrees(std::atan2(toScreen[0][1], toScreen[0][0]));
}

glm::vec2 UiPlacement::pixelScale() const {
    // Column lengths ignore rotation and include the scales of all parents: scale 2 under a canvas
    // factor of 1.5 gives 3.
    return {glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1]))};
}

bool UiPlacement::Contains(glm::vec2 screen) const {
    auto local = ScreenToLocal(screen);
    if (!local) return false;
    core::Rect r = localRect();
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

}  // namespace gb::engine::ui
