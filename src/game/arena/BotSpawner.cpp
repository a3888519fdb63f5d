/*
 * Looks up a bot's battle record by index, chooses a car template by type, and passes both to the
 * base class, which creates the car. Failures in either step are reported with the spawner's
 * object name, so the arena object concerned can be found.
 */
#include "game/arena/BotSpawner.h"

#include <string>

#include "engine/core/Error.h"
#include "game/arena/CharacterSpawnerImpl.h"
#include "game/cars/BotView.h"
#include "game/cars/CarPrefabSettings.h"
#include "game/combat/ICharacterManager.h"

namespace gb::arena {

const std::shared_ptr<combat::Character>& BotSpawner::Character() const {
    RequireBattle();
    const auto& bots = characterManager_->Bots();
    // With 5 bots, ids 0 to 4 pass, while -1 and 5 throw.
    if (botId < 0 || static_cast<std::size_t>(botId) >= bots.size())
        throw ArgumentError("Bot spawner " + gameObject().name() + " has botId " + std::to_string(botId) +
                            " outside the battle's " + std::to_string(bots.size()) + " bots");
    return bots[static_cast<std::size_t>(botId)];
}

std::shared_ptr<const engine::scene::Template> BotSpawner::CarTemplate(cars::CarType type) const {
    RequireBattle();
    try {
        return type == cars::CarType::None ? carPrefabSettings_->GetRandomBotCar()
                                           : carPrefabSettings_->GetBotCar(type);
    } catch (const Error& error) {
        throw InvalidOperationError("Bot spawner " + gameObject().name() + ": " + error.what());
    }
}

cars::BotView& BotSpawner::Spawn() {
    // Looked up first, so a bad botId throws before a template is picked.
    const auto& character = Character();
    return Create(*CarTemplate(carType), character);
}

// The template's member bodies are in CharacterSpawnerImpl.h; this line generates them for
// BotView.
template class CharacterSpawner<cars::BotView>;

}  // namespace gb::arena
