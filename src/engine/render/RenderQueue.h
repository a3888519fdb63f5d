#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/TrailRenderer.h"

namespace gb::engine::scene {
class World;
}

namespace gb::engine::render {

// What one frame draws, gathered from the loaded scenes in hierarchy order: the cameras
// in drawing order (base cameras by depth, then overlays by depth), the visible
// renderers, and the light and lighting that apply.
class RenderQueue {
public:
    struct MeshItem {
        const MeshRenderer* renderer;
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 model;
        int layer;
        bool transparent;
    };
    // What one camera sees: opaque meshes front to back (less overdraw), blended ones
    // back to front, each set culled by the camera's layers and view. A view owns its
    // items, so it may outlive the queue. The quality leaves out what it switches off.
    struct View {
        std::vector<MeshItem> opaque;
        std::vector<MeshItem> transparent;
        std::vector<const ParticleSystem*> particles;
        std::vector<const TrailRenderer*> trails;
    };

    static RenderQueue Gather(scene::World& world);
    View ViewOf(const Camera& camera, const RenderQuality& quality = {}) const;

    std::vector<const Camera*> cameras;
    std::vector<MeshItem> meshes;
    std::vector<const ParticleSystem*> particles;
    std::vector<const TrailRenderer*> trails;
    const Light* light = nullptr;
    const Lighting* lighting = nullptr;
};

}  // namespace gb::engine::render
