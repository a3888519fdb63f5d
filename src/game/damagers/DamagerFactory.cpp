/*
 * Loads a pool's template once, on construction, so a bad prefab name fails there and not at the
 * first Create(), and every copy shares that template.
 */
#include "game/damagers/DamagerFactory.h"

#include "engine/di/Container.h"
#include "game/damagers/PoolTemplate.h"

namespace gb::damagers {

DamagerFactory::DamagerFactory(engine::di::Container& container, const std::string& prefab)
    : container_(container), template_(LoadPoolTemplate(prefab)) {}

engine::scene::GameObject& DamagerFactory::Create(engine::scene::Transform& parent) {
    engine::scene::InstantiateOptions options;
    options.parent = &parent;
    return container_.InstantiatePrefab(*template_, options);
}

}  // namespace gb::damagers
