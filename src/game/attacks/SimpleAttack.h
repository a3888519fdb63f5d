#pragma once
#include "game/attacks/Attack.h"
#include "game/attacks/AttackerConfiguration.h"

namespace gb::attacks {

// An attack that hits with exactly the values it was made with.
class SimpleAttack : public Attack {
public:
    explicit SimpleAttack(const AttackerConfiguration& values) : values_(values) {}

    combat::Hit CreateHit(const glm::vec3& point, const glm::vec3& direction) const override;
    const AttackerConfiguration& values() const { return values_; }

private:
    AttackerConfiguration values_;
};

}  // namespace gb::attacks
