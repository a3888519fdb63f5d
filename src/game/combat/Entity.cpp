#include "game/combat/Entity.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/combat/EntityProvider.h"

namespace gb::combat {

void Entity::Inject(engine::di::Injector& in) {
    in(entityProvider_);
}

void Entity::Awake() {
    health_ = maxHealth_;
    // An entity made outside a container (a tool, a test) simply takes part in no battle registry.
    if (entityProvider_) entityProvider_->Register(*this);
}

void Entity::FixedUpdate() {
    // Saturates instead of overflowing on an entity that lives for years of physics steps.
    if (stepsSinceLastHit_ < INT_MAX) ++stepsSinceLastHit_;
}

bool Entity::CanInteract(const Hit& hit) const {
    const IHittable* mine = owner_.get();
    return mine != hit.owner;
}

bool Entity::CanTakeHit(const Hit& hit) const {
    if (!canBeHit_ || isDead_ || HasAny(immuneTo, hit.damageType)) return false;
    return stepsSinceLastHit_ >= kGraceSteps;
}

void Entity::TakeHit(const Hit& hit) {
    if (hit.damage != 0) {
        health_ = std::max(0, health_ - hit.RealDamage());
        stepsSinceLastHit_ = 0;
        // Callers ask CanTakeHit first, which refuses the dead; the check keeps Die to once
        // per life even for a caller that does not.
        if (health_ == 0 && !isDead_) Die(hit);
    }
    onHit_.Invoke(hit);
}

void Entity::Die(const Hit& hit) {
    isDead_ = true;
    onDeath_.Invoke(hit);
}

float Entity::Health01() const {
    return maxHealth_ > 0 ? static_cast<float>(health_) / static_cast<float>(maxHealth_) : 0.0f;
}

void Entity::Reset() {
    isDead_ = false;
    health_ = maxHealth_;
}

void Entity::SetMaxHealth(int value) {
    if (value < 0) throw ArgumentError("MaxHealth cannot be negative: " + std::to_string(value));
    maxHealth_ = value;
    health_ = value;
}

void Entity::IncreaseMaxHpBy(int amount) {
    if (amount < 0) throw ArgumentError("Max health can only be increased, not by " + std::to_string(amount));
    maxHealth_ += amount;
    health_ += amount;
}

}  // namespace gb::combat
