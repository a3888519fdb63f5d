#pragma once
#include <glm/glm.hpp>

namespace gb::tools::VectorExtensions {

// The same vector flattened onto the ground: (x, 0, z).
inline glm::vec3 WithZeroHeight(const glm::vec3& v) { return {v.x, 0.f, v.z}; }

}  // namespace gb::tools::VectorExtensions
