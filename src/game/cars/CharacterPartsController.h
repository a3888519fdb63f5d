#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/combat/Entity.h"
#include "game/tools/Event.h"

namespace gb::cars {

class CharacterPart;

// Knocks pieces off a car as it loses health: of the parts below `modelRoot` (all but the
// untouchable ones) a share of `fallPartsPercent` falls off over the car's life, each hit
// dropping the parts nearest to it; at the car's death every remaining part, the
// untouchable ones too, falls off. Parts that flew away are destroyed with the controller.
class CharacterPartsController : public engine::scene::Behaviour {
public:
    engine::scene::Ref<combat::Entity> entity;
    engine::scene::Ref<engine::scene::GameObject> modelRoot;
    std::vector<engine::scene::Ref<CharacterPart>> untouchableCharacterParts;  // fall at death only
    float fallPartsPercent = 0.7f;

    template <class V>
    static void Reflect(V& v) {
        v("entity", &CharacterPartsController::entity);
        v("modelRoot", &CharacterPartsController::modelRoot);
        v("untouchableCharacterParts", &CharacterPartsController::untouchableCharacterParts);
        v("fallPartsPercent", &CharacterPartsController::fallPartsPercent);
    }

    const std::vector<engine::scene::Ref<CharacterPart>>& characterParts() const { return characterParts_; }
    // The parts hits may still knock off.
    const std::vector<engine::scene::Ref<CharacterPart>>& currentCharacterParts() const { return current_; }
    int totalPartsAmount() const { return totalPartsAmount_; }
    float currentPercent() const { return currentPercent_; }

    // Every part still on the car falls off, without a push. Called by the death states.
    void FallOffAllParts();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ProcessHit(const combat::Hit& hit);

    std::vector<engine::scene::Ref<CharacterPart>> characterParts_;
    std::vector<engine::scene::Ref<CharacterPart>> current_;
    int totalPartsAmount_ = 0;
    float currentPercent_ = 0;
    tools::Event<const combat::Hit&>::Token hitSubscription_ = 0;
};

}  // namespace gb::cars
