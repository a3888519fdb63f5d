#pragma once
#include <memory>
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/spawning/DeathWatch.h"
#include "game/spawning/ICharacterPlacement.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::combat {
class ICharacterManager;
}

namespace gb::spawning {

class ICharacterViewsProvider;

// Ranks a battle's participants: at each level start it forgets the last ranking and notes
// the order in which the cars die.
class CharacterPlacement : public ICharacterPlacement, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<ICharacterPlacement, engine::di::IInitializable>;
    using CharacterList = std::vector<std::shared_ptr<const combat::Character>>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    CharacterList GetCharacterPlacement() override;
    int GetPlayerPlacements() override;
    // The records of the cars that died this battle, in order of death.
    const CharacterList& DeadCharacters() const { return deadCharacters_; }

private:
    void OnLevelStarted();

    combat::ICharacterManager* characterManager_ = nullptr;
    ICharacterViewsProvider* characterViewsProvider_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    CharacterList placements_;
    CharacterList deadCharacters_;
    DeathWatch deaths_;
};

}  // namespace gb::spawning
