#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/combat/DamageType.h"
#include "game/combat/Hit.h"
#include "game/combat/IEntity.h"
#include "game/tools/Event.h"

namespace gb::combat {

class EntityProvider;

// The health of a car or a minion. Accepts at most one damaging hit in any six consecutive
// physics steps (and none in its first six), never its owner's attacks, none while dead or
// invulnerable and none of a kind it is immune to. Registers itself with the entity provider
// when created.
class Entity : public engine::scene::Behaviour, public IEntity {
public:
    // Physics steps that must pass after a damaging hit before the next one is accepted.
    static constexpr int kGraceSteps = 6;

    DamageType immuneTo = DamageType::None;

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void FixedUpdate() override;

    bool CanInteract(const Hit& hit) const override;
    bool CanTakeHit(const Hit& hit) const override;
    void TakeHit(const Hit& hit) override;
    engine::scene::Transform& Transform() override { return transform(); }

    int Health() const override { return health_; }
    int MaxHealth() const override { return maxHealth_; }
    bool IsDead() const override { return isDead_; }
    // Health as a fraction of MaxHealth; 0 when MaxHealth is 0.
    float Health01() const;
    bool canBeHit() const { return canBeHit_; }
    int stepsSinceLastHit() const { return stepsSinceLastHit_; }

    // The entity whose attacks this one ignores (a car owns itself, a minion is owned by its
    // car). Held weakly: once the owner is destroyed this entity has none.
    Entity* owner() const { return owner_.get(); }
    void SetOwner(Entity* owner) { owner_.Reset(owner); }

    tools::Event<const Hit&>& OnDeath() override { return onDeath_; }
    tools::Event<const Hit&>& OnHit() { return onHit_; }

    // Alive again with full health; the grace counter is left as it is.
    void Reset();
    // Sets MaxHealth and Health; a negative value is an ArgumentError and changes nothing.
    void SetMaxHealth(int value);
    // Adds to MaxHealth and Health; a negative amount is an ArgumentError and changes nothing.
    void IncreaseMaxHpBy(int amount);
    void MakeInvulnerable() { canBeHit_ = false; }
    void MakeVulnerable() { canBeHit_ = true; }

    template <class V>
    static void Reflect(V& v) {
        v("MaxHealth", &Entity::maxHealth_);
        v("immuneTo", &Entity::immuneTo);
        v("owner", &Entity::owner_);
    }

protected:
    // Marks the entity dead and raises OnDeath. Runs once per life.
    virtual void Die(const Hit& hit);

private:
    EntityProvider* entityProvider_ = nullptr;
    int maxHealth_ = 100;
    int health_ = 0;
    bool isDead_ = false;
    bool canBeHit_ = true;
    int stepsSinceLastHit_ = 0;
    engine::scene::Ref<Entity> owner_;
    tools::Event<const Hit&> onDeath_;
    tools::Event<const Hit&> onHit_;
};

}  // namespace gb::combat
