#pragma once
#include "game/attacks/Attacker.h"

namespace gb::attacks {

// An attacker whose attacks hit with its current values as they are.
class SimpleAttacker : public Attacker {
public:
    std::unique_ptr<Attack> GenerateAttack() const override;
};

}  // namespace gb::attacks
