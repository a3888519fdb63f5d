/*
 * Fills the two roots of an arena instance with templates chosen by the current level number. On
 * waking it asks the level provider for the number, looks up the bands in the settings and passes
 * each template path to one shared routine, which checks, loads, clears and instantiates in that
 * order. The injected pointers are used unchecked, so injection has to come before Awake.
 */
#include "game/arena/LevelViewCustomizer.h"

#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/arena/LevelCustomizationSettings.h"
#include "game/levels/ILevelProvider.h"

namespace gb::arena {
using engine::scene::GameObject;
using engine::scene::Ref;

void LevelViewCustomizer::Inject(engine::di::Injector& in) { in(settings_)(levelProvider_)(container_); }

void LevelViewCustomizer::Awake() {
    std::int32_t level = levelProvider_->CurrentLevelNumber();
    // The backdrop is complete before the arena's band is looked up, so if the arena step throws,
    // the new backdrop is already in place.
    Dress(locationRoot, "locationRoot", settings_->GetWaterSettingBy(level).location);
    Dress(arenaRoot, "arenaRoot", settings_->GetArenaSettingBy(level).arena);
}

void LevelViewCustomizer::Dress(const Ref<GameObject>& root, const char* rootName, const std::string& templatePath) {
    if (!root) throw InvalidOperationError("LevelViewCustomizer on " + gameObject().name() + " has no " + rootName);
    // Loaded first, so that a missing template leaves the root as it was.
    auto source = engine::scene::Resources::LoadTemplate(templatePath);
    if (!source) throw InvalidOperationError("Template " + templatePath + " wasn't found");
    auto& world = gameObject().world();
    // Walks a copy of the child list, so the loop doesn't depend on whether Destroy alters the
    // original.
    for (auto* child : std::vector(root->transform().children())) world.Destroy(child->gameObject());
    engine::scene::InstantiateOptions options;
    options.parent = &root->transform();
    // Made through the container so that the copy's behaviours are injected before they wake.
    container_->InstantiatePrefab(*source, options);
}

}  // namespace gb::arena
