/*
 * Keeps a world-space trail of recent positions and hands it out as a ribbon and a bounding box,
 * both of which also take in the object's current position.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::render {

void TrailRenderer::LateUpdate() {
    float now = gameObject().world().clock().time();
    // Expiry runs before the emitting check, so a trail that stops emitting still shrinks away.
    std::erase_if(points_, [&](const Point& p) { return now - p.time >= time; });
    if (!emitting) return;
    glm::vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

std::vector<std::pair<glm::vec3, float>> TrailRenderer::Ribbon(float now) const {
    std::vector<std::pair<glm::vec3, float>> ribbon;
    // The floor keeps the division below finite when time is 0.
    float life = std::max(time, 1e-4f);
    for (const auto& p : points_) ribbon.emplace_back(p.position, std::clamp((now - p.time) / life, 0.f, 1.f));
    glm::vec3 head = transform().position();
    // The head is added at age 0 unless the newest point is already there, so the ribbon is never
    // empty.
    if (ribbon.empty() || ribbon.back().first != head) ribbon.emplace_back(head, 0.f);
    return ribbon;
}

Bounds TrailRenderer::bounds() const {
    Bounds box{transform().position(), glm::vec3(0)};
    for (const auto& p : points_) box.Encapsulate(p.position);
    float grow = std::max(startWidth, endWidth);
    box.size += glm::vec3(grow);
    return box;
}

}  // namespace gb::engine::render
