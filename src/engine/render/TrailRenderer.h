#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace gb::engine::render {

// A ribbon left behind a moving object: points dropped every `minVertexDistance` units
// live `time` seconds, and the ribbon narrows and fades from the object to its tail.
class TrailRenderer : public Renderer {
public:
    struct Point {
        glm::vec3 position;  // world
        float time;          // game time it was dropped
    };

    float time = 0.5f;
    float startWidth = 0.3f;
    float endWidth = 0;
    glm::vec4 startColor{1};
    glm::vec4 endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    template <class V>
    static void Reflect(V& v) {
        v("time", &TrailRenderer::time);
        v("startWidth", &TrailRenderer::startWidth);
        v("endWidth", &TrailRenderer::endWidth);
        v("startColor", &TrailRenderer::startColor);
        v("endColor", &TrailRenderer::endColor);
        v("minVertexDistance", &TrailRenderer::minVertexDistance);
        v("emitting", &TrailRenderer::emitting);
    }

    // Forgets every point (after a teleport, so no ribbon spans the jump).
    void Clear() { points_.clear(); }
    // Dropped points, oldest first; the ribbon ends at the object itself.
    const std::vector<Point>& points() const { return points_; }
    // The ribbon's points from the tail to the object, with each one's age in 0..1.
    std::vector<std::pair<glm::vec3, float>> Ribbon(float now) const;

    Bounds bounds() const override;

    void OnEnable() override { points_.clear(); }
    void LateUpdate() override;

private:
    std::vector<Point> points_;
};

}  // namespace gb::engine::render
