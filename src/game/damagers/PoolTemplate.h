#pragma once
#include <memory>
#include <string>

#include "engine/scene/Template.h"

namespace gb::damagers {

// The template of a pool's objects; an InvalidOperationError names the path when it
// cannot be loaded.
std::shared_ptr<const engine::scene::Template> LoadPoolTemplate(const std::string& prefab);

}  // namespace gb::damagers
