#pragma once
#include "game/carstates/CharacterRule.h"
#include "game/tools/Event.h"

namespace gb::weapons {
class Weapon;
}

namespace gb::carstates {

// Valid once the weapon's last attack has ended; not before its first attack has.
class WaitAttackEndRule : public CharacterRule {
public:
    bool IsValid() const override { return attackEnded_; }

    void FindReferences() override;
    void OnDestroy() override;

private:
    engine::scene::Ref<weapons::Weapon> weapon_;
    tools::Event<>::Token startSubscription_ = 0;
    tools::Event<>::Token endSubscription_ = 0;
    bool attackEnded_ = false;
};

}  // namespace gb::carstates
