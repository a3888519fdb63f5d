#pragma once
#include <string>

#include "game/levels/ILevelsValidator.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::levels {
class ILevelConfigProvider;
}

namespace gb::arena {

// Reports how the level configurations match the arena templates under Levels/Generated:
// configurations without an arena, area ids claimed by several templates, templates no level uses.
class PrefabLevelsValidator : public levels::ILevelsValidator {
public:
    void Inject(engine::di::Injector& in);

    std::string Validate() override;

private:
    levels::ILevelConfigProvider* levelConfigProvider_ = nullptr;
};

}  // namespace gb::arena
