#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace gb::engine::render {

// The meshes of the models under assets/Models/, built once per resource path
// ("Models/Ground") and shared by every renderer that shows them.
class Models {
public:
    // The model's mesh; nullptr when it is missing or invalid, with one error line per path.
    static std::shared_ptr<const Mesh> Load(std::string_view path);
    static void ClearCache();
};

}  // namespace gb::engine::render
