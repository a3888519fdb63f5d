#pragma once
#include "engine/scene/Ref.h"
#include "game/bots/BotEnemiesLocator.h"
#include "game/statemachine/Rule.h"

namespace gb::carstates {

// Valid while another car is inside the bot's sensing volume.
class BotWantAttackRule : public statemachine::Rule {
public:
    engine::scene::Ref<bots::BotEnemiesLocator> botEnemiesLocator;

    template <class V>
    static void Reflect(V& v) {
        v("botEnemiesLocator", &BotWantAttackRule::botEnemiesLocator);
    }

    bool IsValid() const override;
};

}  // namespace gb::carstates
