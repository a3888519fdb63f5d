/*
 * Finds the model entry for an id by linear search and instantiates its template through the
 * container. Inject has to run before Create, as both pointers start out null.
 */
#include "game/craftingroom/PlayerWeaponFactory.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/craftingroom/CarModelSettings.h"

namespace gb::craftingroom {

void PlayerWeaponFactory::Inject(engine::di::Injector& in) {
    in(carModelSettings_)(container_);
}

engine::scene::GameObject& PlayerWeaponFactory::Create(const std::string& weaponId, engine::scene::Transform& parent) {
    for (const CarModelEntry& entry : carModelSettings_->models) {
        // The first match decides: a later entry with the same id is not tried, even when the
        // first one's template fails to load.
        if (entry.id != weaponId) continue;
        auto source = engine::scene::Resources::LoadTemplate(entry.model);
        if (!source)
            throw InvalidOperationError("The model template " + entry.model + " of " + weaponId + " is missing");
        engine::scene::InstantiateOptions options;
        options.parent = &parent;
        return container_->InstantiatePrefab(*source, options);
    }
    // Reached only when no entry matched, an empty list included.
    throw KeyNotFoundError("CarModelSettings has no model for " + weaponId);
}

}  // namespace gb::craftingroom
