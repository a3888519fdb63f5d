#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlMeshCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlRenderTarget.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/GlUiPainter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQueue.h"

namespace gb::engine::render {

// The GPU renderer on the current GL (3.3 core) or GLES (3.0) context: for each camera
// its clear (the fog colour when fog is on), the opaque meshes, the blended meshes, the
// trails and the particles (into a smaller target, stretched over the window, when the
// quality scales the scene down); then the UI canvases. The debug GUI is drawn by the platform
// over this, when the frame is presented.
class GlRenderDevice : public RenderDevice {
public:
    // Needs a current context; throws Error when the shaders do not build on it.
    GlRenderDevice();
    ~GlRenderDevice() override;

    void Render(scene::World& world, glm::ivec2 viewport) override;
    PixelBuffer ReadPixels() override;
    std::string Describe() const override { return description_; }

    // The version line the shaders are built with.
    const std::string& glslVersion() const { return version_; }

private:
    struct Environment {
        glm::vec3 lightDirection;
        glm::vec3 lightColor;
        glm::vec3 ambient;
        bool fog;
        glm::vec3 fogColor;
        glm::vec2 fogRange;
    };
    struct ParticleInstance {
        glm::vec4 positionSize;
        glm::vec4 color;
    };
    struct ColorVertex {
        glm::vec3 position;
        glm::vec4 color;
    };
    // Uniform locations, looked up once.
    struct MeshUniforms {
        GLint view, viewProjection, lightDirection, lightColor, ambient, fog, fogColor, fogRange;
        GLint model, normalMatrix, tint, lit, dissolve, stripes, scroll;
    };
    struct ParticleUniforms {
        GLint viewProjection, cameraRight, cameraUp;
    };

    static Environment EnvironmentOf(const RenderQueue& queue);
    // Points drawing at the back buffer, or at the smaller scene target when the scale asks for
    // one; true in that case.
    bool BeginScene(glm::ivec2 viewport, float resolutionScale);
    void DrawCamera(const RenderQueue::View& view, const Camera& camera, const Environment& env, float time,
                    bool overlay);
    void DrawMeshes(const std::vector<RenderQueue::MeshItem>& items, const Camera& camera, const Environment& env,
                    float time);
    void DrawTrails(const std::vector<const TrailRenderer*>& trails, const Camera& camera, float time);
    void DrawParticles(const std::vector<const ParticleSystem*>& systems, const Camera& camera);

    std::string version_;
    std::string description_;
    glm::ivec2 viewport_{0};
    std::unique_ptr<GlProgram> meshProgram_;
    std::unique_ptr<GlProgram> particleProgram_;
    std::unique_ptr<GlProgram> colorProgram_;
    MeshUniforms mesh_{};
    ParticleUniforms particle_{};
    GLint colorViewProjection_ = -1;
    std::unique_ptr<GlUiPainter> ui_;
    GlMeshCache meshes_;
    GlRenderTarget sceneTarget_;
    GLuint particleVao_ = 0, quadVbo_ = 0;
    GlStreamBuffer particleInstances_;
    GLuint trailVao_ = 0;
    GlStreamBuffer trailVertices_;
    std::vector<ParticleInstance> instanceScratch_;
    std::vector<ColorVertex> trailScratch_;
};

}  // namespace gb::engine::render
