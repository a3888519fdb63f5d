/*
 * Builds a scene's objects from its JSON file, expanding and building one node at a time in array
 * order. An exception midway therefore leaves the earlier nodes built.
 */
#include "engine/scene/SceneAssets.h"

#include "engine/core/Error.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateExpander.h"

namespace gb::engine::scene {

void BuildSceneFromAssets(Scene& scene, TemplateBuilder& builder) {
    std::string path = "Scenes/" + scene.name();
    auto json = Resources::LoadJson(path);
    if (!json) throw FormatError("Scene " + path + " wasn't found");
    const auto* objects = serial::FindMember(*json, "objects");
    if (!objects || !objects->is_array()) throw FormatError("Scene " + path + " has no \"objects\" array");
    // One expander serves all nodes; its include stack is empty again after each.
    TemplateExpander expander([](const std::string& p) { return Resources::LoadJson(p); });
    for (const auto& node : *objects) builder.Build(expander.ExpandNode(node), path);
}

}  // namespace gb::engine::scene
