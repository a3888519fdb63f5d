/*
 * Draws a world's frame with GL: meshes, trails and particles for each camera, then the UI on top.
 * Render gathers a queue from the world, picks the window or a scaled target through BeginScene,
 * and hands each camera's view to DrawCamera, which draws opaque meshes before anything blended.
 * The draw methods share the scratch vectors, the frame's stats and the GL state, so each relies
 * on the state its caller has set and puts back what it changes for the next. A GL context must be
 * current from construction to destruction.
 */
#include "engine/render/GlRenderDevice.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace gb::engine::render {
namespace {

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null on failure, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

void ClearColor(const glm::vec4& c) {
    glClearColor(c.r, c.g, c.b, c.a);
}

// Our view matrices mirror the world (a left-handed world seen through GL's right-handed
// clip space), so front faces come out clockwise; a mirrored model turns them back.
void SetWinding(const glm::mat4& model) {
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

}  // namespace

// The context's version string decides the GLSL version line, so it is read before any program is
// built. Uniform locations are then looked up once, and the vertex arrays for particles and trails
// are recorded for reuse in every frame.
GlRenderDevice::GlRenderDevice() {
    std::string version = GlText(GL_VERSION);
    bool gles = version.rfind("OpenGL ES", 0) == 0;
    version_ = gles ? "#version 300 es" : "#version 330 core";
    description_ = version + " (" + GlText(GL_RENDERER) + ")";
    meshProgram_ = std::make_unique<GlProgram>(version_, kMeshShader.vertex, kMeshShader.fragment, kMeshShader.name);
    particleProgram_ =
        std::make_unique<GlProgram>(version_, kParticleShader.vertex, kParticleShader.fragment, kParticleShader.name);
    colorProgram_ =
        std::make_unique<GlProgram>(version_, kColorShader.vertex, kColorShader.fragment, kColorShader.name);
    ui_ = std::make_unique<GlUiPainter>(version_);
    const GlProgram& m = *meshProgram_;
    // The values are matched to the fields of `mesh_` by position, so the two orders must change
    // together.
    mesh_ = {m.Uniform("u_view"),         m.Uniform("u_viewProjection"), m.Uniform("u_lightDirection"),
             m.Uniform("u_lightColor"),   m.Uniform("u_ambient"),        m.Uniform("u_fog"),
             m.Uniform("u_fogColor"),     m.Uniform("u_fogRange"),       m.Uniform("u_model"),
             m.Uniform("u_normalMatrix"), m.Uniform("u_tint"),           m.Uniform("u_lit"),
             m.Uniform("u_dissolve"),     m.Uniform("u_stripes"),        m.Uniform("u_scroll")};
    particle_ = {particleProgram_->Uniform("u_viewProjection"), particleProgram_->Uniform("u_cameraRight"),
                 particleProgram_->Uniform("u_cameraUp")};
    colorViewProjection_ = colorProgram_->Uniform("u_viewProjection");

    // Two triangles forming a square of side 1 centred on the origin, so a particle's size is the
    // full width of its quad.
    static const glm::vec2 kCorners[6] = {{-.5f, -.5f}, {.5f, -.5f}, {.5f, .5f}, {-.5f, -.5f}, {.5f, .5f}, {-.5f, .5f}};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    // The vertex array remembers this buffer's id, and later uploads do not set the pointers
    // again, so the id has to stay the same.
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_.id());
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<void*>(offsetof(ParticleInstance, positionSize)));
    // A divisor of 1 advances the attribute once per particle, while the corner in attribute 0
    // advances with each of the six vertices.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(2, 1);

    glGenVertexArrays(1, &trailVao_);
    glBindVertexArray(trailVao_);
    glBindBuffer(GL_ARRAY_BUFFER, trailVertices_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glBindVertexArray(0);
}

GlRenderDevice::~GlRenderDevice() {
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteVertexArrays(1, &trailVao_);
    glDeleteBuffers(1, &quadVbo_);
}

// Resolves the light, ambient and fog for the frame, with defaults for whatever the scene lacks.
// The default sun supplies only colour and intensity; its direction is written out below.
GlRenderDevice::Environment GlRenderDevice::EnvironmentOf(const RenderQueue& queue) {
    static const Light kSun;
    static const Lighting kDefaultLighting;
    Environment env;
    // Without a light of its own a scene is lit by a sun from above, behind the viewer's left.
    env.lightDirection =
        queue.light ? queue.light->transform().forward() : glm::normalize(glm::vec3(0.35f, -0.8f, 0.45f));
    const Light& light = queue.light ? *queue.light : kSun;
    env.lightColor = glm::vec3(light.color) * light.intensity;
    const Lighting& lighting = queue.lighting ? *queue.lighting : kDefaultLighting;
    env.ambient = glm::vec3(lighting.ambientColor);
    env.fog = lighting.fog;
    env.fogColor = glm::vec3(lighting.fogColor);
    env.fogRange = {lighting.fogStart, lighting.fogEnd};
    return env;
}

void GlRenderDevice::Render(scene::World& world, glm::ivec2 viewport) {
    stats_ = {};
    // Stored before the early return, so that ReadPixels gives an empty buffer after a frame with
    // no area.
    viewport_ = viewport;
    if (viewport.x <= 0 || viewport.y <= 0) return;
    // BeginScene may reset the scale in `quality_`, so a copy keeps one set of settings for the
    // whole frame.
    const RenderQuality quality = quality_;
    const bool scaled = BeginScene(viewport, quality.resolutionScale);
    // The scissor and write masks also limit glClear, so they are reset before any camera clears.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    RenderQueue queue = RenderQueue::Gather(world);
    Environment env = EnvironmentOf(queue);
    float time = world.clock().time();
    if (queue.cameras.empty()) {
        // Nothing looks at the world; the UI still draws over a plain backdrop.
        ClearColor(env.fog ? glm::vec4(env.fogColor, 1) : glm::vec4(0, 0, 0, 1));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : queue.cameras) {
        DrawCamera(queue.ViewOf(*camera, quality), *camera, env, time, camera->renderType == CameraType::Overlay);
        ++stats_.cameras;
    }
    // The scaled picture goes to the window before the UI is drawn, so the UI keeps the window's
    // full resolution.
    if (scaled) sceneTarget_.PresentTo(viewport);
    // Runs once the cameras are done, when no reference from meshes_.Get is still in use.
    meshes_.Sweep();
    if (auto* ui = app::Engine::Of(world).FindService<ui::UiSystem>()) ui_->Draw(*ui, viewport, stats_);
    glDepthMask(GL_TRUE);
}

// Binds the target for the scene and returns true if it is the scaled one, which Render must then
// present. An accepted scale of 0.5 turns 1080 x 1920 into 540 x 960, and each side stays at least
// 1 pixel. A rejected scale, or one that rounds to the same size, draws straight to the window.
bool GlRenderDevice::BeginScene(glm::ivec2 viewport, float resolutionScale) {
    glm::ivec2 size = viewport;
    if (RenderQuality::IsValidScale(resolutionScale))
        size = glm::max(glm::ivec2(glm::round(glm::vec2(viewport) * resolutionScale)), glm::ivec2(1));
    if (size != viewport) {
        try {
            sceneTarget_.Bind(size);
            return true;
        } catch (const Error& e) {
            // A driver that cannot give us the smaller target still draws the scene, at full size.
            core::Log::Error(std::string(e.what()) + "; the scene is drawn at the window's resolution");
            // Going back to 1 keeps later frames from trying, and logging, the same failure again.
            quality_.resolutionScale = 1;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.x, viewport.y);
    return false;
}

void GlRenderDevice::DrawCamera(const RenderQueue::View& view, const Camera& camera, const Environment& env, float time,
                                bool overlay) {
    // An overlay camera clears depth whatever its clearFlags say. CameraClear::Nothing matches
    // neither branch, so both colour and depth stay as they were.
    if (overlay || camera.clearFlags == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClear::SolidColor) {
        // Fog replaces the background colour, so that distant things fade into the same colour as
        // the backdrop.
        ClearColor(env.fog ? glm::vec4(env.fogColor, 1) : camera.backgroundColor);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(view.opaque, camera, env, time);

    // Blended things test against the opaque depth but leave it alone.
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1. With the colour factors it would drop to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(view.transparent, camera, env, time);
    // Trails and particles are flat strips and quads whose winding is not controlled, so culling
    // could make them vanish.
    glDisable(GL_CULL_FACE);
    DrawTrails(view.trails, camera, time);
    DrawParticles(view.particles, camera);
    // The next camera's glClear needs depth writes on, or it would leave the old depth in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws the items in the order given, with the camera, light and fog uniforms set once and the
// model and material ones set for each item.
void GlRenderDevice::DrawMeshes(const std::vector<RenderQueue::MeshItem>& items, const Camera& camera,
                                const Environment& env, float time) {
    if (items.empty()) return;
    meshProgram_->Use();
    GlProgram::Set(mesh_.view, camera.worldToCameraMatrix());
    GlProgram::Set(mesh_.viewProjection, camera.viewProjectionMatrix());
    GlProgram::Set(mesh_.lightDirection, env.lightDirection);
    GlProgram::Set(mesh_.lightColor, env.lightColor);
    GlProgram::Set(mesh_.ambient, env.ambient);
    GlProgram::Set(mesh_.fog, env.fog ? 1.f : 0.f);
    GlProgram::Set(mesh_.fogColor, env.fogColor);
    GlProgram::Set(mesh_.fogRange, env.fogRange);
    for (const RenderQueue::MeshItem& item : items) {
        // Fetched before the vertex array is bound below, because creating an entry unbinds the
        // current one.
        const auto& entry = meshes_.Get(item.mesh);
        const Material& material = item.renderer->material;
        GlProgram::Set(mesh_.model, item.model);
        // The inverse transpose keeps normals perpendicular to stretched surfaces: a scale of (2,
        // 1, 1) scales normals by (0.5, 1, 1).
        GlProgram::Set(mesh_.normalMatrix, glm::transpose(glm::inverse(glm::mat3(item.model))));
        GlProgram::Set(mesh_.tint, material.color);
        GlProgram::Set(mesh_.lit, material.shader == ShaderKind::Lit ? 1.f : 0.f);
        GlProgram::Set(mesh_.dissolve, glm::clamp(material.GetFloat("Dissolve"), 0.f, 1.f));
        GlProgram::Set(mesh_.stripes, std::max(0.f, material.GetFloat("_Stripes")));
        // A single number scrolls along the second axis only; otherwise the first two components
        // of the vector give the speed on both.
        glm::vec2 speed = material.HasFloat("_TimeOffset") ? glm::vec2(0, material.GetFloat("_TimeOffset"))
                                                           : glm::vec2(material.GetVector("_TimeOffset"));
        // Only the fraction matters to a repeating pattern; keeping it small keeps it precise.
        GlProgram::Set(mesh_.scroll, glm::fract(speed * time));
        SetWinding(item.model);
        glBindVertexArray(entry.vao);
        glDrawArrays(GL_TRIANGLES, 0, entry.vertexCount);
        ++stats_.drawCalls;
        ++stats_.meshes;
        stats_.triangles += entry.vertexCount / 3;
    }
    glBindVertexArray(0);
    // A mirrored last item would otherwise leave the opposite winding set.
    glFrontFace(GL_CW);
}

// Builds a camera-facing strip for each trail on the CPU and draws all of them in one call. A
// ribbon point holds a position and an age, which blends from the start width and colour at 0 to
// the end ones at 1.
void GlRenderDevice::DrawTrails(const std::vector<const TrailRenderer*>& trails, const Camera& camera, float time) {
    trailScratch_.clear();
    glm::vec3 eye = camera.transform().position();
    for (const TrailRenderer* trail : trails) {
        auto ribbon = trail->Ribbon(time);
        if (ribbon.size() < 2) continue;
        std::vector<std::pair<glm::vec3, glm::vec3>> edges;  // left and right side of each point
        std::vector<glm::vec4> colors;
        for (std::size_t i = 0; i < ribbon.size(); ++i) {
            glm::vec3 p = ribbon[i].first;
            // The direction runs from the previous point to the next; the clamped indices make the
            // first and last points use their single neighbour.
            glm::vec3 along = ribbon[std::min(i + 1, ribbon.size() - 1)].first - ribbon[i > 0 ? i - 1 : 0].first;
            // Perpendicular to both the trail and the line to the eye, so the strip turns its flat
            // side to the camera.
            glm::vec3 side = glm::cross(along, eye - p);
            float length = glm::length(side);
            // The cross product vanishes when points coincide or the trail runs straight at the
            // eye; normalizing it then would divide by zero.
            side = length > 1e-6f ? side / length : camera.transform().right();
            float age = ribbon[i].second;
            // Half the width goes to each side: from 0.4 to 0 at age 0.5 the width is 0.2, so each
            // edge lies 0.1 from the centre.
            float half = glm::mix(trail->startWidth, trail->endWidth, age) * 0.5f;
            edges.emplace_back(p - side * half, p + side * half);
            colors.push_back(glm::mix(trail->startColor, trail->endColor, age));
        }
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            const auto& [l0, r0] = edges[i];
            const auto& [l1, r1] = edges[i + 1];
            const glm::vec4 &c0 = colors[i], &c1 = colors[i + 1];
            // Two triangles per segment, so three points add 12 vertices. Separate triangles, not
            // a strip, let unconnected trails share the draw.
            trailScratch_.insert(trailScratch_.end(), {{l0, c0}, {r0, c0}, {r1, c1}, {l0, c0}, {r1, c1}, {l1, c1}});
        }
        ++stats_.trails;
    }
    if (trailScratch_.empty()) return;
    colorProgram_->Use();
    GlProgram::Set(colorViewProjection_, camera.viewProjectionMatrix());
    trailVertices_.Upload(trailScratch_.data(), trailScratch_.size() * sizeof(ColorVertex));
    glBindVertexArray(trailVao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(trailScratch_.size()));
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

// Expands each particle into a quad along the camera's right and up axes. Alpha-blended systems
// are drawn before additive ones, and particles are not sorted by distance here.
void GlRenderDevice::DrawParticles(const std::vector<const ParticleSystem*>& systems, const Camera& camera) {
    if (systems.empty()) return;
    particleProgram_->Use();
    GlProgram::Set(particle_.viewProjection, camera.viewProjectionMatrix());
    GlProgram::Set(particle_.cameraRight, camera.transform().right());
    GlProgram::Set(particle_.cameraUp, camera.transform().up());
    // One instanced draw per blend mode.
    for (ParticleBlend blend : {ParticleBlend::Alpha, ParticleBlend::Additive}) {
        instanceScratch_.clear();
        for (const ParticleSystem* system : systems) {
            if (system->blend != blend) continue;
            glm::mat4 toWorld = system->simulationToWorld();
            for (const auto& p : system->particles()) {
                float t = p.age / p.lifetime;
                // endSize and endColor are multipliers reached at the end of life, not absolute
                // values: a size of 2 with an endSize of 0.5 is 2 * 0.75 = 1.5 halfway through.
                float size = p.size * glm::mix(1.f, system->endSize, t);
                glm::vec4 color = p.color * glm::mix(glm::vec4(1), system->endColor, t);
                // A w of 1 applies the matrix's translation to the position; the size is passed on
                // without the matrix's scale.
                instanceScratch_.push_back({glm::vec4(glm::vec3(toWorld * glm::vec4(p.position, 1)), size), color});
            }
        }
        if (instanceScratch_.empty()) continue;
        // Additive blending keeps all of the colour beneath and adds to it, while alpha blending
        // first fades it by the particle's alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, blend == ParticleBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        particleInstances_.Upload(instanceScratch_.data(), instanceScratch_.size() * sizeof(ParticleInstance));
        glBindVertexArray(particleVao_);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instanceScratch_.size()));
        glBindVertexArray(0);
        ++stats_.drawCalls;
        stats_.particles += static_cast<int>(instanceScratch_.size());
    }
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Reads the last rendered viewport back as RGBA bytes, with the bottom row first as GL orders
// them. Call it after Render and before the buffers are swapped, since a swap leaves the back
// buffer's contents undefined.
PixelBuffer GlRenderDevice::ReadPixels() {
    if (viewport_.x <= 0 || viewport_.y <= 0) return {};
    PixelBuffer pixels(viewport_.x, viewport_.y);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewport_.x, viewport_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace gb::engine::render
