#pragma once
#include "engine/scene/Behaviour.h"
#include "game/attacks/IAttacker.h"
#include "game/attacks/SimpleAttack.h"

namespace gb::attacks {

// The attacker of a damaging object. Its values are never part of a template: they are
// zero until a weapon or a damager configures them at run time.
class Attacker : public engine::scene::Behaviour, public IAttacker {
public:
    void ApplyConfiguration(const AttackerConfiguration& configuration) override { values_ = configuration; }
    // The velocity carried by the next attacks (a bullet's flight, a car's drive).
    void ChangeVelocity(const glm::vec3& velocity) { values_.velocity = velocity; }
    // A copy of the current values.
    AttackerConfiguration Configuration() const { return values_; }
    // An attack with the current values, held by value: a strike takes one without allocating.
    SimpleAttack Snapshot() const { return SimpleAttack(values_); }

protected:
    const AttackerConfiguration& values() const { return values_; }

private:
    AttackerConfiguration values_;
};

}  // namespace gb::attacks
