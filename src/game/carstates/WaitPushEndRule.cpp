/*
 * Restarts a countdown on each hit the car's pushable reports, and IsValid asks whether it is
 * over. With time at 1, hits at 5.0 and 5.4 make the rule valid from 6.4.
 */
#include "game/carstates/WaitPushEndRule.h"

#include "engine/scene/World.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Pushable.h"

namespace gb::carstates {

void WaitPushEndRule::FindReferences() {
    CharacterRule::FindReferences();
    // Subscribing twice would lose the first token, which OnDestroy needs.
    if (pushable_) return;  // already listening
    pushable_ = &character().Pushable();
    engine::scene::Ref<WaitPushEndRule> self(this);
    subscription_ = pushable_->OnHit().Subscribe([self](const combat::Hit&) {
        if (auto* rule = self.get()) rule->countdown_.Start(rule->gameObject().world().clock(), rule->time);
    });
}

void WaitPushEndRule::OnDestroy() {
    if (auto* pushable = pushable_.get()) pushable->OnHit().Unsubscribe(subscription_);
}

}  // namespace gb::carstates
