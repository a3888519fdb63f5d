/*
 * Builds a new participant on each call and keeps no list of them. What outlives a call is the
 * name position in the engine's preferences, which CreateBot advances through NextBotName. Inject
 * has to run first, as it sets the pointers used here.
 */
#include "game/combat/CharacterProvider.h"

#include <climits>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/levels/IUserDataProvider.h"
#include "game/levels/LevelBasedConfigs.h"

namespace gb::combat {

void CharacterProvider::Inject(engine::di::Injector& in) {
    in(config_)(userDataProvider_)(engine_);
}

std::shared_ptr<Player> CharacterProvider::CreatePlayer() {
    return std::make_shared<Player>(userDataProvider_->Name());
}

std::shared_ptr<Character> CharacterProvider::CreateBot(int id) {
    return std::make_shared<Character>(id, NextBotName(), false);
}

std::string CharacterProvider::NextBotName() {
    // Checked before the position is read, so a refused call doesn't advance it and the modulo
    // below never divides by zero.
    if (!config_->Names || config_->Names->empty())
        throw InvalidOperationError("The level configuration lists no bot names (\"names\" is empty)");
    const auto& names = *config_->Names;
    auto& preferences = engine_->preferences();
    const std::int32_t position = preferences.GetInt(kNamePreference, 0);
    // The stored position wraps instead of overflowing, and a negative one (an edited
    // preferences file) still picks a name.
    preferences.SetInt(kNamePreference, position == INT32_MAX ? 0 : position + 1);
    const auto count = static_cast<std::int64_t>(names.size());
    // C++ remainders keep the sign, hence the second step: with 5 names, position 7 gives 2 and -1
    // gives 4.
    const auto index = ((static_cast<std::int64_t>(position) % count) + count) % count;
    return names[static_cast<std::size_t>(index)];
}

}  // namespace gb::combat
