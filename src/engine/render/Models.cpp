/*
 * Reads a model's JSON, has MeshBuilder make the mesh and keeps the result in a map shared by the
 * whole process. Load asks the map first and builds only on a miss. Errors thrown on the way are
 * logged and turned into nullptr.
 */
#include "engine/render/Models.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/serial/Json.h"

namespace gb::engine::render {
namespace {
// By assets root and path: tests switch roots, and a failed path stays failed (no log flood).
std::map<std::pair<std::string, std::string>, std::shared_ptr<const Mesh>>& Cache() {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Mesh>> cache;
    return cache;
}

std::shared_ptr<const Mesh> Build(std::string_view path) {
    auto text = scene::Resources::LoadText(path);
    if (!text) {
        core::Log::Error("Model " + std::string(path) + " wasn't found");
        return nullptr;
    }
    try {
        ModelDescription description;
        serial::FromJson(serial::ParseJson(*text), description);
        return MeshBuilder::Build(description, path);
    } catch (const std::exception& e) {
        core::Log::Error(std::string("Model ") + std::string(path) + " is invalid: " + e.what());
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<const Mesh> Models::Load(std::string_view path) {
    auto key = std::make_pair(scene::Resources::Root().string(), std::string(path));
    auto& cache = Cache();
    // Asks whether there is an entry, not whether it holds a mesh: a stored nullptr is a hit too.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, Build(path)).first->second;
}

// Gives up only the map's share: a mesh still held elsewhere lives on, and the next Load of its
// path builds a new one.
void Models::ClearCache() {
    Cache().clear();
}

}  // namespace gb::engine::render
