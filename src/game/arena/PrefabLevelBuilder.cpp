/*
 * Turns a level number into a complete level: the order maps the number to a level id, the config
 * provider maps that id to a configuration, and the configuration's area id leads to an arena
 * template. Templates are cached by area id, so levels on the same arena share one template
 * object.
 */
#include "game/arena/PrefabLevelBuilder.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/levels/ILevelConfigProvider.h"
#include "game/levels/LevelBasedConfigs.h"

namespace gb::arena {
using engine::scene::Resources;

void PrefabLevelBuilder::Inject(engine::di::Injector& in) { in(configs_)(levelConfigProvider_); }

levels::Level PrefabLevelBuilder::BuildLevel(std::int32_t levelNumber) {
    if (!configs_->LevelsOrder) throw InvalidOperationError("The level order is not configured");
    levels::OrderedLevel ordered = configs_->LevelsOrder->GetLevelOrder(levelNumber);
    // Held as a copy, so that setting IsTutorial below doesn't change the provider's
    // configuration.
    levels::LevelConfig config = levelConfigProvider_->GetConfigFor(ordered.LevelId);
    auto area = GetArea(config.AreaId);
    config.IsTutorial = ordered.IsTutorial;
    return levels::Level{levelNumber, std::move(config), std::move(area)};
}

std::shared_ptr<const engine::scene::Template> PrefabLevelBuilder::GetArea(const std::string& areaId) {
    if (auto it = cache_.find(areaId); it != cache_.end()) return it->second;
    std::string path = std::string(AreasDirectory) + "/" + areaId;
    // Checked before loading so that a missing arena is not also logged as a broken template.
    std::shared_ptr<const engine::scene::Template> area;
    // The name test comes first, so an id that is not a plain name never reaches the file lookup.
    // If either test or the load itself fails, area stays null and the one throw below covers all
    // three cases.
    if (Resources::IsSafeName(areaId) && Resources::Locate(path)) area = Resources::LoadTemplate(path);
    if (!area) throw KeyNotFoundError("Area with id " + areaId + " wasn't found");
    // Only found templates are cached; an id that failed is looked up again on the next call.
    cache_.emplace(areaId, area);
    return area;
}

}  // namespace gb::arena
