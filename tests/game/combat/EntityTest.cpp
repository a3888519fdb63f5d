/*
 * Checks the life of an entity: taking damage, the grace period after a hit, ownership, immunity,
 * death, reset and changes of maximum health. Most tests create an entity, wait with PassGrace
 * until it accepts hits, and then strike through Apply, which asks CanTakeHit and CanInteract
 * before it calls TakeHit. Apply returns whether the receiver interacted, not whether it was hurt,
 * so health and event counts are checked separately. Grace is counted in physics steps, so time
 * has to be advanced through the fixture's helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/RegisterCombatComponents.h"

namespace gb::combat::testing {
namespace {

class EntityTest : public CombatTest {};

// One hit on an entity with 100 health. restartsGrace tells whether the count of steps since the
// last hit goes back to 0.
struct TakenHit {
    const char* name;
    std::int32_t damage;
    float debuf;
    int healthAfter;
    bool restartsGrace;
};

class TakeHitTest : public CombatTest, public ::testing::WithParamInterface<TakenHit> {};

TEST_P(TakeHitTest, RemovesRealDamageRestartsGraceForAnyDamageAndAlwaysRaisesOnHit) {
    Entity& entity = MakeEntity("Car");
    int hits = 0;
    entity.OnHit().Subscribe([&](const Hit&) { ++hits; });
    PassGrace();
    // Read before the hit, because a hit without damage has to leave exactly this count in place.
    const int stepsBefore = entity.stepsSinceLastHit();

    Hit hit = Damage(GetParam().damage);
    hit.damageDebuf01 = GetParam().debuf;
    EXPECT_TRUE(Apply(entity, hit));

    EXPECT_EQ(entity.Health(), GetParam().healthAfter);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(entity.stepsSinceLastHit(), GetParam().restartsGrace ? 0 : stepsBefore);
    EXPECT_FALSE(entity.IsDead());
}

// Grace depends on the damage before the debuff: 5 with a debuff of 0.9 rounds to 0 and costs no
// health, yet restarts grace, while a raw damage of 0 does not. With 10 and 0.8 the loss is 2,
// which leaves 98.
INSTANTIATE_TEST_SUITE_P(Hits, TakeHitTest,
                         ::testing::Values(TakenHit{"MostlyDebuffed", 10, 0.8f, 98, true},
                                           TakenHit{"RoundedToNothing", 5, 0.9f, 100, true},
                                           TakenHit{"NoDamage", 0, 0, 100, false}, TakenHit{"Plain", 30, 0, 70, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Attacks the target in every physics step, before the target counts the step.
class Attacker : public engine::scene::Behaviour {
public:
    void FixedUpdate() override {
        ++step;
        // Asked before Apply, because an accepted hit restarts grace and the answer afterwards
        // would be no.
        const bool canTake = target->CanTakeHit(hit);
        const bool interacts = Apply(*target, hit);
        results.push_back({step, canTake, interacts});
    }
    struct Result {
        int step;
        bool accepted;
        bool interacted;
    };
    Entity* target = nullptr;
    Hit hit = Damage(1);
    int step = 0;
    std::vector<Result> results;
};

TEST_F(EntityTest, AcceptsAtMostOneDamagingHitInAnySixPhysicsStepsAndNoneInItsFirstSix) {
    auto& attacker = host.world().CreateGameObject("Attacker").AddComponent<Attacker>();
    attacker.target = &MakeEntity("Car");

    RunPhysicsSteps(20);

    std::vector<int> acceptedSteps;
    for (const auto& result : attacker.results) {
        EXPECT_TRUE(result.interacted) << "step " << result.step;  // refused hits still stop a bullet
        if (result.accepted) acceptedSteps.push_back(result.step);
    }
    // The target has counted six steps by the time of step 7, so that hit is accepted and sets the
    // count to 0. It then counts steps 7 to 12, which makes six again at step 13, and likewise at
    // 19. Three hits of 1 damage leave 97 health.
    EXPECT_EQ(acceptedSteps, (std::vector<int>{7, 13, 19}));
    EXPECT_EQ(attacker.target->Health(), 97);
}

TEST_F(EntityTest, GraceCountsOnlyPhysicsStepsNotFrames) {
    Entity& entity = MakeEntity("Car");
    const int start = counter.steps;
    int frames = 0;
    // A frame is shorter than a physics step, so some frames run no step at all. Six steps last
    // 0.12 s, a little over seven frames, and the entity has to refuse hits in all of them.
    while (counter.steps - start < Entity::kGraceSteps) {
        EXPECT_FALSE(entity.CanTakeHit(Damage(1)));
        host.Step();
        ++frames;
    }
    EXPECT_TRUE(entity.CanTakeHit(Damage(1)));
    EXPECT_GT(frames, Entity::kGraceSteps);  // 0.02 s steps in 1/60 s frames
    EXPECT_EQ(entity.stepsSinceLastHit(), Entity::kGraceSteps);
}

// A hit interacts when its owner differs from the receiver's owner. Two missing owners count as
// equal, so an ownerless hit passes through an ownerless receiver.
struct Interaction {
    const char* name;
    const char* receiverOwner;  // "self", "car", "none"
    const char* hitOwner;       // "car", "other", "none"
    bool interacts;
};

class OwnershipTest : public CombatTest, public ::testing::WithParamInterface<Interaction> {};

TEST_P(OwnershipTest, IgnoresItsOwnersAttacksAndNothingElse) {
    Entity& car = MakeEntity("Car");
    Entity& other = MakeEntity("OtherCar");
    const std::string receiverOwner = GetParam().receiverOwner;
    // For "self" the car itself is struck, as MakeEntity makes each entity its own owner.
    // Otherwise a separate entity is made, and its setup replaces that default with the car or
    // with no owner.
    Entity& receiver = receiverOwner == "self" ? car : MakeEntity("Receiver", [&](Entity& e) {
        e.SetOwner(receiverOwner == "car" ? &car : nullptr);
    });
    const std::string hitOwner = GetParam().hitOwner;
    const IHittable* owner = hitOwner == "car" ? &car : hitOwner == "other" ? &other : nullptr;
    int hits = 0;
    receiver.OnHit().Subscribe([&](const Hit&) { ++hits; });
    PassGrace();

    // No interaction means that Apply never calls TakeHit, so health stays at 100 and OnHit is not
    // raised.
    EXPECT_EQ(Apply(receiver, Damage(10, DamageType::Normal, owner)), GetParam().interacts);
    EXPECT_EQ(receiver.Health(), GetParam().interacts ? 90 : 100);
    EXPECT_EQ(hits, GetParam().interacts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Owners, OwnershipTest,
                         ::testing::Values(Interaction{"OwnAttack", "self", "car", false},
                                           Interaction{"OwnMinion", "car", "car", false},
                                           Interaction{"OtherCar", "self", "other", true},
                                           Interaction{"OtherCarsMinion", "car", "other", true},
                                           Interaction{"OwnerlessHitOnOwned", "car", "none", true},
                                           Interaction{"OwnerlessHitOnOwnerless", "none", "none", false},
                                           Interaction{"OwnedHitOnOwnerless", "none", "car", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, AnEntityWhoseOwnerWasDestroyedHasNoOwner) {
    Entity& car = MakeEntity("Car");
    Entity& other = MakeEntity("OtherCar");
    Entity& minion = MakeEntity("Minion", [&](Entity& e) { e.SetOwner(&car); });
    host.world().Destroy(car.gameObject());
    host.Step();

    // The minion must see null here and not a pointer to the destroyed car. No grace has to pass
    // in this test, since CanInteract does not depend on it.
    EXPECT_EQ(minion.owner(), nullptr);
    EXPECT_FALSE(minion.CanInteract(Damage(1)));  // like any ownerless entity
    EXPECT_TRUE(minion.CanInteract(Damage(1, DamageType::Normal, &other)));
}

TEST_F(EntityTest, ALethalHitRaisesOnDeathBeforeOnHitAndTheNextLethalHitIsRefused) {
    auto& entity = MakeEntity<CountingEntity>("Car", [](Entity& e) { e.SetMaxHealth(10); });
    std::vector<std::string> journal;
    // The handler already sees health 0, and the hit carries its full damage of 25 although only
    // 10 health was left to take.
    entity.OnDeath().Subscribe([&](const Hit& hit) {
        journal.push_back("death " + std::to_string(hit.damage) + " health " + std::to_string(entity.Health()));
    });
    entity.OnHit().Subscribe([&](const Hit&) { journal.push_back(entity.IsDead() ? "hit dead" : "hit alive"); });
    PassGrace();

    EXPECT_TRUE(Apply(entity, Damage(25)));
    EXPECT_EQ(journal, (std::vector<std::string>{"death 25 health 0", "hit dead"}));
    // Health stops at 0 instead of falling to -15.
    EXPECT_EQ(entity.Health(), 0);

    // A second lethal hit in the same step: refused, though it still interacts.
    EXPECT_FALSE(entity.CanTakeHit(Damage(25)));
    EXPECT_TRUE(Apply(entity, Damage(25)));
    // Ten steps are more than the grace period, so the refusal that follows can only come from
    // being dead.
    RunPhysicsSteps(10);
    EXPECT_FALSE(entity.CanTakeHit(Damage(25)));  // the dead refuse everything, grace or not
    // Even a caller that skips the questions cannot make it die twice.
    entity.TakeHit(Damage(25));
    EXPECT_EQ(entity.deaths, 1);
    // The direct TakeHit adds one more OnHit entry to the two from the first hit, but no second
    // death. The hit refused inside Apply added nothing.
    EXPECT_EQ(journal.size(), 3u);
}

// One attempt to hit. An attack is refused when its kinds share any bit with immuneTo, or when the
// entity is invulnerable.
struct Refusal {
    const char* name;
    DamageType immuneTo;
    DamageType hitType;
    bool invulnerable;
    bool accepted;
};

class RefusalTest : public CombatTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, ARefusedHitChangesNothingButStillInteracts) {
    Entity& entity = MakeEntity("Car", [](Entity& e) { e.immuneTo = GetParam().immuneTo; });
    if (GetParam().invulnerable) entity.MakeInvulnerable();
    int hits = 0;
    entity.OnHit().Subscribe([&](const Hit&) { ++hits; });
    PassGrace();

    // True even for a refused hit, because immunity and invulnerability affect CanTakeHit and not
    // CanInteract.
    EXPECT_TRUE(Apply(entity, Damage(10, GetParam().hitType)));
    EXPECT_EQ(entity.Health(), GetParam().accepted ? 90 : 100);
    EXPECT_EQ(hits, GetParam().accepted ? 1 : 0);
}

// A single common bit is enough for a refusal, whichever side holds several kinds: Web against
// Explosion and Web, or Lightning and Explosion against Explosion. The last case has no immunity
// at all, so only invulnerability can refuse it.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest,
                         ::testing::Values(Refusal{"ImmuneKind", DamageType::Explosion, DamageType::Explosion, false,
                                                   false},
                                           Refusal{"OneOfSeveralImmunities", DamageType::Explosion | DamageType::Web,
                                                   DamageType::Web, false, false},
                                           Refusal{"HitSharingABit", DamageType::Explosion,
                                                   DamageType::Lightning | DamageType::Explosion, false, false},
                                           Refusal{"OtherKind", DamageType::Explosion, DamageType::Normal, false, true},
                                           Refusal{"Invulnerable", DamageType::None, DamageType::Normal, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityTest, MakeVulnerableAcceptsHitsAgain) {
    Entity& entity = MakeEntity("Tiger");
    // Grace has to be over first, or it would refuse the hit whatever the invulnerability says.
    PassGrace();
    entity.MakeInvulnerable();
    EXPECT_FALSE(entity.CanTakeHit(Damage(10)));
    entity.MakeVulnerable();
    EXPECT_TRUE(entity.CanTakeHit(Damage(10)));
}

TEST_F(EntityTest, ResetBringsADeadEntityBackForAnotherLife) {
    auto& entity = MakeEntity<CountingEntity>("Minion", [](Entity& e) { e.SetMaxHealth(20); });
    PassGrace();
    Apply(entity, Damage(50));
    ASSERT_TRUE(entity.IsDead());

    entity.Reset();
    EXPECT_FALSE(entity.IsDead());
    EXPECT_EQ(entity.Health(), 20);
    EXPECT_EQ(entity.stepsSinceLastHit(), 0);  // untouched by Reset: still the lethal hit's count

    // Needed a second time because Reset leaves the step count at 0; without it the second lethal
    // hit would be refused and deaths would stay at 1.
    PassGrace();
    Apply(entity, Damage(50));
    EXPECT_EQ(entity.deaths, 2);
}

TEST_F(EntityTest, MaxHealthChangesMoveHealthAlongAndRejectNegativeValues) {
    Entity& entity = MakeEntity("Car");
    EXPECT_EQ(entity.Health(), 100);
    // Health moves by the same difference as the maximum. Here both drop by 50; later 40 of 50
    // grows by 20 to 60 of 70, so the 10 points already lost stay lost.
    entity.SetMaxHealth(50);
    EXPECT_EQ(entity.MaxHealth(), 50);
    EXPECT_EQ(entity.Health(), 50);
    PassGrace();
    Apply(entity, Damage(10));
    entity.IncreaseMaxHpBy(20);
    EXPECT_EQ(entity.MaxHealth(), 70);
    EXPECT_EQ(entity.Health(), 60);
    EXPECT_FLOAT_EQ(entity.Health01(), 60.0f / 70.0f);

    EXPECT_THROW(entity.SetMaxHealth(-1), ArgumentError);
    EXPECT_THROW(entity.IncreaseMaxHpBy(-1), ArgumentError);
    // A rejected value must leave both numbers as they were, so the check has to come before any
    // change.
    EXPECT_EQ(entity.MaxHealth(), 70);
    EXPECT_EQ(entity.Health(), 60);

    entity.SetMaxHealth(0);
    EXPECT_EQ(entity.Health01(), 0.0f);  // no 0 / 0 for a health bar
}

TEST_F(EntityTest, ATemplateSetsHealthImmunityAndOwner) {
    // Makes the type name "Entity" known, so that the template below can create the component from
    // its JSON.
    RegisterCombatComponents();
    engine::scene::Template source{"Tests/Turtle", nlohmann::json::parse(R"({
        "name": "Turtle",
        "components": [{"type": "Entity", "MaxHealth": 40, "immuneTo": "Explosion", "owner": "#Entity"}]})")};

    auto& object = container.InstantiatePrefab(source);
    auto* entity = object.GetComponent<Entity>();
    ASSERT_NE(entity, nullptr);

    EXPECT_EQ(entity->Health(), 40);
    EXPECT_EQ(entity->immuneTo, DamageType::Explosion);
    // The reference "#Entity" in the template resolves to the component on the new object itself,
    // which makes the entity its own owner.
    EXPECT_EQ(entity->owner(), entity);
    EXPECT_EQ(provider().Entities(), (std::vector<Entity*>{entity}));
}

}  // namespace
}  // namespace gb::combat::testing
