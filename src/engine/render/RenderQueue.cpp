/*
 * Turns the loaded scenes into a frame's draw lists in two steps. Gather walks the object
 * hierarchy once and sorts what it finds by component type; ViewOf then filters and orders those
 * lists for one camera, using the frustum helpers to cull by world-space box. The queue holds
 * plain pointers to components, so it must be used while they still exist, though each mesh is
 * kept alive by its own shared pointer.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::render {
namespace {

// The six planes of a view-projection matrix, pointing inwards.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm matrices are stored by column, so the transpose makes t[i] row i. The clip test -w <= x
    // <= w then becomes two planes, row 3 plus and minus row 0, and likewise for y and z. The
    // planes are not normalised, which is enough for a sign test but not for measuring distances.
    glm::mat4 t = glm::transpose(m);
    return {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool InFrustum(const std::array<glm::vec4, 6>& planes, const Bounds& box) {
    glm::vec3 c = box.center, e = box.extents();
    for (const auto& p : planes) {
        glm::vec3 n(p);
        // The farthest the box extends along the plane normal. With normal (1,0,0), w 1, centre x
        // -3 and extent 1 the sum is -3 + 1 + 1 = -1, so the whole box is behind the plane. A box
        // outside near a frustum corner may still pass, which costs only a draw.
        float reach = glm::dot(glm::abs(n), e);
        if (glm::dot(n, c) + p.w + reach < 0) return false;
    }
    return true;
}

}  // namespace

RenderQueue RenderQueue::Gather(scene::World& world) {
    RenderQueue queue;
    std::vector<const Camera*> bases, overlays;
    world.ForEachScene([&](scene::Scene& scene) {
        for (scene::GameObject* root : scene.roots()) {
            root->Walk(false, [&](scene::GameObject& object) {
                for (const auto& component : object.components()) {
                    if (component->IsDestroyed()) continue;
                    auto* behaviour = dynamic_cast<const scene::Behaviour*>(component.get());
                    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
                    if (auto* mesh = dynamic_cast<const MeshRenderer*>(behaviour)) {
                        if (auto m = mesh->sharedMesh())
                            queue.meshes.push_back({mesh, std::move(m), object.transform().localToWorldMatrix(),
                                                    object.layer(), mesh->material.color.a < 1});
                    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(behaviour)) {
                        if (particles->particleCount() > 0) queue.particles.push_back(particles);
                    } else if (auto* trail = dynamic_cast<const TrailRenderer*>(behaviour)) {
                        queue.trails.push_back(trail);
                    } else if (auto* camera = dynamic_cast<const Camera*>(behaviour)) {
                        (camera->renderType == CameraType::Base ? bases : overlays).push_back(camera);
                    } else if (auto* light = dynamic_cast<const Light*>(behaviour)) {
                        // The first active light in walk order wins and later ones are ignored;
                        // lighting follows the same rule.
                        if (!queue.light) queue.light = light;
                    } else if (auto* lighting = dynamic_cast<const Lighting*>(behaviour)) {
                        if (!queue.lighting) queue.lighting = lighting;
                    }
                }
                return true;
            });
        }
    });
    // Stable sorting keeps hierarchy order between cameras of equal depth. Overlays are appended
    // afterwards, so a base camera of depth 5 still draws before an overlay of depth 0.
    auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    std::stable_sort(bases.begin(), bases.end(), byDepth);
    std::stable_sort(overlays.begin(), overlays.end(), byDepth);
    queue.cameras = bases;
    queue.cameras.insert(queue.cameras.end(), overlays.begin(), overlays.end());
    return queue;
}

RenderQueue::View RenderQueue::ViewOf(const Camera& camera, const RenderQuality& quality) const {
    View view;
    auto planes = FrustumPlanes(camera.viewProjectionMatrix());
    glm::vec3 eye = camera.transform().position();
    glm::vec3 forward = camera.transform().forward();
    std::vector<std::pair<float, const MeshItem*>> opaque, blended;
    for (const auto& item : meshes) {
        if (!camera.DrawsLayer(item.layer)) continue;
        if (!quality.shadows && item.renderer->contactShadow) continue;
        Bounds box = item.mesh->bounds().Transformed(item.model);
        if (!InFrustum(planes, box)) continue;
        // Depth along the view direction to the box centre, not straight-line distance; it is the
        // key for both sorts below.
        float distance = glm::dot(box.center - eye, forward);
        (item.transparent ? blended : opaque).emplace_back(distance, &item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::stable_sort(blended.begin(), blended.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [d, item] : opaque) view.opaque.push_back(*item);
    for (auto& [d, item] : blended) view.transparent.push_back(*item);
    if (!quality.effects) return view;
    for (const ParticleSystem* p : particles)
        if (camera.DrawsLayer(p->gameObject().layer()) && InFrustum(planes, p->bounds())) view.particles.push_back(p);
    for (const TrailRenderer* t : trails)
        if (camera.DrawsLayer(t->gameObject().layer()) && InFrustum(planes, t->bounds())) view.trails.push_back(t);
    return view;
}

}  // namespace gb::engine::render
