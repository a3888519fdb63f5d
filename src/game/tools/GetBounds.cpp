/*
 * Merges the boxes of the enabled renderers under an object into one.
 */
#include "game/tools/GetBounds.h"

#include "engine/render/Renderer.h"

namespace gb::tools::GameObjectExtensions {

engine::render::Bounds GetBounds(engine::scene::GameObject& object) {
    engine::render::Bounds box;
    bool first = true;
    for (auto* renderer : object.GetComponentsInChildren<engine::render::Renderer>()) {
        if (!renderer->enabled()) continue;
        // The first box replaces the default one; encapsulating it instead would pull the origin
        // into the result.
        if (first)
            box = renderer->bounds();
        else
            box.Encapsulate(renderer->bounds());
        first = false;
    }
    return box;
}

}  // namespace gb::tools::GameObjectExtensions
