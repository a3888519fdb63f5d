#pragma once

namespace gb::engine::render {

// Lets scenes and templates name the renderer's components: MeshRenderer, Camera, Light,
// Lighting, ParticleSystem, TrailRenderer.
void RegisterRenderComponents();

}  // namespace gb::engine::render
