#pragma once
#include <memory>

#include "game/attacks/Attack.h"
#include "game/attacks/AttackerConfiguration.h"

namespace gb::attacks {

// Holds the damage values of something that hurts and turns them into attacks.
class IAttacker {
public:
    virtual ~IAttacker() = default;
    // A snapshot of the current values: later changes to the attacker do not reach it.
    virtual std::unique_ptr<Attack> GenerateAttack() const = 0;
    virtual void ApplyConfiguration(const AttackerConfiguration& configuration) = 0;
};

}  // namespace gb::attacks
