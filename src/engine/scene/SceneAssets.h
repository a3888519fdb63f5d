#pragma once
#include "engine/scene/World.h"

namespace gb::engine::scene {

// Builds a scene from "Scenes/<Name>": { "objects": [ <template node>, ... ] }.
// A missing scene file is an error: nothing but our own data names scenes.
void BuildSceneFromAssets(Scene& scene, TemplateBuilder& builder);

}  // namespace gb::engine::scene
