/*
 * Shows at most one damage state at a time, chosen from the car's health fraction. Awake sorts the
 * states, subscribes to the entity and shows the first choice; each hit chooses again and switches
 * only on a change. Death turns everything off and ends both subscriptions.
 */
#include "game/cars/CharacterDamageView.h"

#include <algorithm>

#include "game/cars/DamageViewState.h"
#include "game/combat/Entity.h"

namespace gb::cars {

void CharacterDamageView::Awake() {
    // Highest threshold first, whatever order the template lists them in.
    std::erase_if(damageStates, [](const auto& state) { return !state; });
    // Choose relies on this order, as it takes the first match. States with equal thresholds keep
    // their template order, so the earlier one is shown.
    std::stable_sort(damageStates.begin(), damageStates.end(),
                     [](const auto& a, const auto& b) { return a->HpPercent > b->HpPercent; });
    auto* target = entity.get();
    if (!target) return;
    engine::scene::Ref<CharacterDamageView> self(this);
    hitToken_ = target->OnHit().Subscribe([self](const combat::Hit&) {
        if (auto* view = self.get()) view->OnHit();
    });
    deathToken_ = target->OnDeath().Subscribe([self](const combat::Hit&) {
        if (auto* view = self.get()) view->OnDeath();
    });
    // Chosen without waiting for a hit, so a car that begins damaged shows it from the start.
    currentDamageViewState_ = Choose();
    if (auto* state = currentDamageViewState_.get()) state->SetActive(true);
}

// With thresholds 0.6, 0.3 and 0.1, health 45 of 100 gives 0.45: 0.6 is too high, so 0.3 is taken.
// Below 0.1 nothing matches and the result is null, as it is for a maximum health of zero, which
// cannot be divided by.
DamageViewState* CharacterDamageView::Choose() const {
    const auto* target = entity.get();
    if (!target || target->MaxHealth() <= 0) return nullptr;
    const float health01 = static_cast<float>(target->Health()) / static_cast<float>(target->MaxHealth());
    for (const auto& state : damageStates)
        if (state && state->HpPercent <= health01) return state.get();
    return nullptr;
}

void CharacterDamageView::OnHit() {
    // A hit that keeps the car within its band leaves the smoke running as it is.
    DamageViewState* chosen = Choose();
    if (chosen == currentDamageViewState_.get()) return;
    if (auto* current = currentDamageViewState_.get()) current->SetActive(false);
    currentDamageViewState_ = chosen;
    if (chosen) chosen->SetActive(true);
}

void CharacterDamageView::OnDeath() {
    // Comes first so that no later hit can bring a state back.
    Unsubscribe();
    // Goes through the whole list, which also turns off a state that was active without being the
    // current one.
    for (const auto& state : damageStates)
        if (auto* each = state.get()) each->SetActive(false);
    currentDamageViewState_ = nullptr;
}

void CharacterDamageView::Unsubscribe() {
    if (auto* target = entity.get()) {
        if (hitToken_) target->OnHit().Unsubscribe(hitToken_);
        if (deathToken_) target->OnDeath().Unsubscribe(deathToken_);
    }
    // Zero means not subscribed, so the call from OnDestroy after a death does nothing more.
    hitToken_ = deathToken_ = 0;
}

void CharacterDamageView::OnDestroy() {
    Unsubscribe();
}

}  // namespace gb::cars
