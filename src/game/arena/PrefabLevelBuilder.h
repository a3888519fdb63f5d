#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "game/levels/ILevelBuilder.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::levels {
class ILevelConfigProvider;
class LevelBasedConfigs;
}  // namespace gb::levels

namespace gb::arena {

// Builds levels whose arenas are templates under Levels/Generated, named by their area id.
// Templates are loaded once and kept for the application's run.
class PrefabLevelBuilder : public levels::ILevelBuilder {
public:
    static constexpr std::string_view AreasDirectory = "Levels/Generated";

    void Inject(engine::di::Injector& in);

    // Order lookup, configuration, arena template; the order decides whether it is a tutorial.
    levels::Level BuildLevel(std::int32_t levelNumber) override;
    // Throws KeyNotFoundError "Area with id <id> wasn't found" for a missing template, and for an
    // id that is not a plain name: ids come from outside and must not reach other folders.
    std::shared_ptr<const engine::scene::Template> GetArea(const std::string& areaId);

private:
    levels::LevelBasedConfigs* configs_ = nullptr;
    levels::ILevelConfigProvider* levelConfigProvider_ = nullptr;
    std::map<std::string, std::shared_ptr<const engine::scene::Template>, std::less<>> cache_;
};

}  // namespace gb::arena
