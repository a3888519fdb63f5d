/*
 * Compares the area ids declared by the arena templates with those the level configurations ask
 * for, and returns the result as text with colour tags. The ids are gathered anew at each call.
 * One pass over the configurations then finds missing and duplicate arenas, and a second pass over
 * the ids finds unused ones. Mismatches become lines in the report, not exceptions.
 */
#include "game/arena/PrefabLevelsValidator.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabLevelBuilder.h"
#include "game/levels/ILevelConfigProvider.h"

namespace gb::arena {
namespace {
using engine::scene::Resources;

// The area id of every arena template in the areas folder, in file name order.
std::vector<std::string> LoadAreaIds() {
    std::vector<std::string> ids;
    std::string folder(PrefabLevelBuilder::AreasDirectory);
    for (const auto& [name, text] : Resources::LoadAllText(folder)) {
        auto source = Resources::LoadTemplate(folder + "/" + name);
        // A template that doesn't load, or has no PrefabArea on its root, adds no id, so the
        // prefab count in the report leaves it out.
        if (!source) continue;
        // Takes the id the template declares, not its file name, and keeps duplicates: the check
        // for multiple matches counts them.
        if (auto id = PrefabArea::AreaIdOf(*source)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

void PrefabLevelsValidator::Inject(engine::di::Injector& in) { in(levelConfigProvider_); }

std::string PrefabLevelsValidator::Validate() {
    std::vector<std::string> areaIds = LoadAreaIds();
    const auto& configs = levelConfigProvider_->GetAllConfigs();
    std::string report = "<color=yellow>Level configs to areas prefabs matching verification:</color>\n";
    report += Format("Amount of area prefabs loaded: {0};\n", areaIds.size());
    report += Format("Amount of levels loaded: {0}\n", configs.size());
    for (const auto& config : configs) {
        auto matches = std::count(areaIds.begin(), areaIds.end(), config.AreaId);
        if (matches == 0)
            report += " <color=red>Error</color> Level config with id: <color=red>" + config.LevelId +
                      "</color> hasn't matching areas prefab with id <color=red>" + config.AreaId + "</color>!\n";
        // Adds one line for each match beyond the first: three templates with the same id give two
        // lines, while one or none gives no line.
        for (std::ptrdiff_t further = 1; further < matches; ++further)
            report += " <color=red>Error</color> Level config with id: <color=red>" + config.LevelId +
                      "</color> has multiple areas id matching!\n";
    }
    // Duplicates are still in the list here, so an unused id declared by two templates is warned
    // about twice.
    for (const auto& areaId : areaIds) {
        bool used = std::any_of(configs.begin(), configs.end(), [&](const auto& c) { return c.AreaId == areaId; });
        if (!used)
            report += " <color=yellow>Warning</color> Area prefab with id <color=yellow>" + areaId +
                      "</color> wasn't used in current levels list.\n";
    }
    return report;
}

}  // namespace gb::arena
