#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/combat/Entity.h"
#include "game/tools/Event.h"

namespace gb::cars {

class DamageViewState;

// Smoke by damage: of the states, highest HpPercent first, it shows the first whose HpPercent
// is at most the car's health fraction, and nothing once the car is dead.
class CharacterDamageView : public engine::scene::Behaviour {
public:
    std::vector<engine::scene::Ref<DamageViewState>> damageStates;
    engine::scene::Ref<combat::Entity> entity;

    template <class V>
    static void Reflect(V& v) {
        v("damageStates", &CharacterDamageView::damageStates);
        v("entity", &CharacterDamageView::entity);
    }

    // The state shown now, or nullptr.
    DamageViewState* CurrentDamageViewState() const { return currentDamageViewState_.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    DamageViewState* Choose() const;
    void OnHit();
    void OnDeath();
    void Unsubscribe();

    engine::scene::Ref<DamageViewState> currentDamageViewState_;
    tools::Event<const combat::Hit&>::Token hitToken_ = 0;
    tools::Event<const combat::Hit&>::Token deathToken_ = 0;
};

}  // namespace gb::cars
