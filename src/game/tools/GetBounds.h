#pragma once
#include "engine/render/Bounds.h"
#include "engine/scene/GameObject.h"

namespace gb::tools::GameObjectExtensions {

// The world box around every enabled renderer of the object and its active descendants; an empty
// box at the origin when there is none.
engine::render::Bounds GetBounds(engine::scene::GameObject& object);

}  // namespace gb::tools::GameObjectExtensions
