/*
 * Pins down how an attack hands a hit to a receiver. A receiver with fixed answers is passed to
 * Apply, and the tests then read its log of calls and the hits it stored. Together they cover the
 * four combinations of answers, the content of the delivered hit, and the independence of a
 * generated attack from later changes to its attacker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/attacks/SimpleAttack.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/combat/Entity.h"
#include "game/combat/IHittable.h"
#include "support/HeadlessEngine.h"

namespace gb::attacks::testing {
namespace {

using combat::DamageType;
using combat::Hit;

// A receiver that answers as told and writes down what it was asked.
class ScriptedReceiver : public combat::IHittable {
public:
    // The transform is kept by reference, so the object it belongs to must outlive the receiver;
    // the tests use one owned by the host's world.
    ScriptedReceiver(bool takes, bool interacts, engine::scene::Transform& transform)
        : takes_(takes), interacts_(interacts), transform_(transform) {}

    bool CanInteract(const Hit&) const override {
        calls.push_back("CanInteract");
        return interacts_;
    }
    bool CanTakeHit(const Hit&) const override {
        calls.push_back("CanTakeHit");
        return takes_;
    }
    void TakeHit(const Hit& hit) override {
        calls.push_back("TakeHit");
        taken.push_back(hit);
    }
    engine::scene::Transform& Transform() override { return transform_; }

    // Mutable because the two questions are const methods and still have to be logged.
    mutable std::vector<std::string> calls;
    // Hits are stored by value, so they can be examined after Apply has returned.
    std::vector<Hit> taken;

private:
    bool takes_;
    bool interacts_;
    engine::scene::Transform& transform_;
};

TEST(AttackTest, AsksBothQuestionsInOrderAndDeliversOnlyWhenBothAreYes) {
    test::HeadlessEngine host;
    auto& go = host.world().CreateGameObject("Receiver");
    SimpleAttack attack(AttackerConfiguration(10, 0, 2, DamageType::Normal, nullptr));
    struct Case {
        bool takes;
        bool interacts;
        bool delivered;
    };
    for (Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string("takes ") + (c.takes ? "yes" : "no") + ", interacts " + (c.interacts ? "yes" : "no"));
        // A new receiver per case starts with an empty log, while the same attack is reused
        // throughout.
        ScriptedReceiver receiver(c.takes, c.interacts, go.transform());
        // In the case that refuses the hit but interacts, Apply returns true although nothing was
        // delivered, so a true result is no proof of damage.
        EXPECT_EQ(attack.Apply(receiver, {0, 0, 0}, {1, 0, 0}), c.interacts) << "the caller learns CanInteract alone";
        // Both questions are expected in all four cases: a "no" to CanTakeHit must not cut the
        // second question short, since its answer is the return value.
        std::vector<std::string> expected{"CanTakeHit", "CanInteract"};
        if (c.delivered) expected.push_back("TakeHit");
        EXPECT_EQ(receiver.calls, expected);
    }
}

TEST(AttackTest, EachReceiverGetsAFreshHitWithTheAttacksValues) {
    test::HeadlessEngine host;
    auto& go = host.world().CreateGameObject("Receiver");
    auto& owner = go.AddComponent<combat::Entity>();
    // This constructor form takes the velocity as its fourth argument; the shorter form used
    // elsewhere leaves it out.
    SimpleAttack attack(AttackerConfiguration(12, 0.25f, 3, {1, 2, 3}, DamageType::Explosion, &owner));
    ScriptedReceiver first(true, true, go.transform());
    ScriptedReceiver second(true, true, go.transform());
    attack.Apply(first, {1, 0, 1}, {0, 0, 1});
    // A second call with another point and direction shows that nothing of the first call's hit is
    // carried over.
    attack.Apply(second, {5, 0, 5}, {1, 0, 0});

    ASSERT_EQ(first.taken.size(), 1u);
    const Hit& hit = first.taken[0];
    EXPECT_EQ(hit.damage, 12);
    EXPECT_FLOAT_EQ(hit.damageDebuf01, 0.25f);
    EXPECT_FLOAT_EQ(hit.impact, 3);
    EXPECT_EQ(hit.damageType, DamageType::Explosion);
    EXPECT_EQ(hit.velocity, glm::vec3(1, 2, 3));
    EXPECT_EQ(hit.owner, &owner);
    EXPECT_EQ(hit.hitPoint, glm::vec3(1, 0, 1));
    EXPECT_EQ(hit.direction, glm::vec3(0, 0, 1));
    ASSERT_EQ(second.taken.size(), 1u);
    EXPECT_EQ(second.taken[0].hitPoint, glm::vec3(5, 0, 5));
    EXPECT_EQ(second.taken[0].direction, glm::vec3(1, 0, 0));
}

TEST(AttackTest, AnAttackKeepsTheValuesItsAttackerHadWhenItWasMade) {
    test::HeadlessEngine host;
    auto& go = host.world().CreateGameObject("Bullet");
    auto& attacker = go.AddComponent<SimpleAttacker>();
    EXPECT_EQ(attacker.Configuration().damage, 0) << "nothing is configured until run time";
    auto& owner = go.AddComponent<combat::Entity>();
    attacker.ApplyConfiguration(AttackerConfiguration(30, 0.8f, 4, DamageType::Web, &owner));
    // The velocity is set after the configuration, and both have to be in place before the attack
    // is generated.
    attacker.ChangeVelocity({0, 0, 20});
    auto attack = attacker.GenerateAttack();

    // Replaces each value that is checked below. An attack that read its attacker live would
    // deliver damage 1 instead of 30.
    attacker.ApplyConfiguration(AttackerConfiguration(1, 0, 0, DamageType::Normal, nullptr));
    attacker.ChangeVelocity({5, 0, 0});

    ScriptedReceiver receiver(true, true, go.transform());
    attack->Apply(receiver, {}, {});
    ASSERT_EQ(receiver.taken.size(), 1u);
    EXPECT_EQ(receiver.taken[0].damage, 30);
    EXPECT_EQ(receiver.taken[0].damageType, DamageType::Web);
    EXPECT_EQ(receiver.taken[0].velocity, glm::vec3(0, 0, 20));
    EXPECT_EQ(receiver.taken[0].owner, &owner);
    // Confirms that the later change did reach the attacker, so the old values above come from the
    // attack's own copy.
    EXPECT_EQ(attacker.Configuration().velocity, glm::vec3(5, 0, 0));
}

}  // namespace
}  // namespace gb::attacks::testing
