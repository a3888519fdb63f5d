#pragma once
#include <string>

#include "engine/di/Interfaces.h"
#include "game/combat/ICharacterProvider.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}
namespace gb::levels {
class IUserDataProvider;
class LevelBasedConfigs;
}  // namespace gb::levels

namespace gb::combat {

// Names the player after the user and each bot after the next entry of the configured name
// list. The position in the list is the integer preference "name", so names rotate across
// bots, battles and sessions.
class CharacterProvider : public ICharacterProvider {
public:
    using Interfaces = engine::di::Interfaces<ICharacterProvider>;
    static constexpr const char* kNamePreference = "name";

    void Inject(engine::di::Injector& in);

    std::shared_ptr<Player> CreatePlayer() override;
    // Throws InvalidOperationError when the configuration lists no bot names.
    std::shared_ptr<Character> CreateBot(int id) override;

private:
    std::string NextBotName();

    levels::LevelBasedConfigs* config_ = nullptr;
    levels::IUserDataProvider* userDataProvider_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace gb::combat
