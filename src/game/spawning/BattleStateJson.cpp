/*
 * Builds a JSON picture of the battle from three services looked up in the container. If one of
 * them is absent the whole result is null, not a partial object. Cars are listed whatever the
 * state, while the ranking is filled in only for a finished battle; before that, placements is an
 * empty array and playerPlace is null.
 */
#include "game/spawning/BattleStateJson.h"

#include <cctype>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/di/Container.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/spawning/CharacterPlacement.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/spawning/CharactersDeathChecker.h"

namespace gb::spawning {

nlohmann::json BattleStateJson(engine::di::Container& app) {
    auto* checker = app.TryResolve<CharactersDeathChecker>();
    auto* views = app.TryResolve<CharacterViewsProvider>();
    auto* placement = app.TryResolve<CharacterPlacement>();
    if (!checker || !views || !placement) return nullptr;

    std::string state = EnumToString(checker->State());
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : state) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    nlohmann::json cars = nlohmann::json::array();
    for (cars::CharacterView* car : views->Characters()) {
        // A car can lack a character record; its name is then written as null.
        const auto& character = car->Character();
        const auto score = views->ScoreOf(*car);
        cars.push_back({{"type", EnumToString(car->Type())},
                        {"bot", !car->IsPlayer()},
                        {"name", character ? nlohmann::json(character->Name()) : nlohmann::json(nullptr)},
                        {"alive", !car->IsDead()},
                        {"health", car->Entity().Health()},
                        {"hitsLanded", score.hitsLanded},
                        {"kills", score.kills}});
    }
    nlohmann::json placements = nlohmann::json::array();
    nlohmann::json playerPlace = nullptr;
    if (checker->State() == BattleState::Over) {
        for (const auto& character : placement->GetCharacterPlacement())
            if (character) placements.push_back(character->Name());
        // This is 0 when the ranking holds no player, so readers must tell 0 apart from the null
        // of an unfinished battle.
        playerPlace = placement->GetPlayerPlacements();
    }
    return {{"state", state},
            {"seconds", checker->Seconds()},
            {"cars", cars},
            {"placements", placements},
            {"playerPlace", playerPlace}};
}

}  // namespace gb::spawning
