/*
 * Loads a pool's template by path and turns a missing one into an exception, so callers need not
 * test for null.
 */
#include "game/damagers/PoolTemplate.h"

#include "engine/core/Error.h"
#include "engine/scene/Resources.h"

namespace gb::damagers {

std::shared_ptr<const engine::scene::Template> LoadPoolTemplate(const std::string& prefab) {
    auto loaded = engine::scene::Resources::LoadTemplate(prefab);
    if (!loaded) throw InvalidOperationError("The pooled template " + prefab + " wasn't found");
    return loaded;
}

}  // namespace gb::damagers
