/*
 * Records car deaths during a battle and turns them into a ranking on request. Initialize
 * subscribes to LevelStarted, and each start drops the old data and watches the cars present at
 * that moment, so deaths of cars added later are not noted. The first ranking that is not empty is
 * stored and returned to later callers until the next start.
 */
#include "game/spawning/CharacterPlacement.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/cars/CharacterView.h"
#include "game/combat/ICharacterManager.h"
#include "game/signals/LevelStarted.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/tools/EnumerableExtensions.h"

namespace gb::spawning {

void CharacterPlacement::Inject(engine::di::Injector& in) {
    in(characterManager_)(characterViewsProvider_)(signalBus_);
}

void CharacterPlacement::Initialize() {
    signalBus_->Subscribe<flow::LevelStarted>(std::function<void()>([this] { OnLevelStarted(); }));
}

void CharacterPlacement::OnLevelStarted() {
    placements_.clear();
    deadCharacters_.clear();
    deaths_.Clear();
    for (cars::CharacterView* car : characterViewsProvider_->Characters()) {
        // Captured by value below, so the record stays alive for the ranking even if its car is
        // destroyed.
        std::shared_ptr<const combat::Character> character = car->Character();
        deaths_.Watch(car->Entity(), [this, character] { deadCharacters_.push_back(character); });
    }
}

CharacterPlacement::CharacterList CharacterPlacement::GetCharacterPlacement() {
    if (!placements_.empty()) return placements_;
    // Records are matched with their own ==, not by address, and a null one never counts as dead.
    auto isDead = [this](const std::shared_ptr<const combat::Character>& character) {
        return std::any_of(deadCharacters_.begin(), deadCharacters_.end(),
                           [&](const auto& dead) { return dead && character && *dead == *character; });
    };
    CharacterList survivors;
    for (const auto& bot : characterManager_->Bots())
        if (!isDead(bot)) survivors.push_back(bot);
    if (const auto& player = characterManager_->Player(); player && !isDead(player)) survivors.push_back(player);

    CharacterList ranking = deadCharacters_;
    // If A died first, then B, and C survived, the list A, B, C is reversed to C, B, A. Survivors
    // are shuffled, so working this out twice could give different orders.
    for (auto& survivor : tools::EnumerableExtensions::Shuffle(survivors)) ranking.push_back(survivor);
    std::reverse(ranking.begin(), ranking.end());
    placements_ = ranking;
    return placements_;
}

int CharacterPlacement::GetPlayerPlacements() {
    const CharacterList ranking = GetCharacterPlacement();
    for (std::size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i] && ranking[i]->IsPlayer()) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace gb::spawning
