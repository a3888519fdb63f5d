/*
 * Lets a bumper car strike a target through its attacker, sphere locator and resolver, and judges
 * the timing and content of the strikes from the hits the target's entity reports. The target
 * starts out of reach, so a test decides when striking can begin by moving it close. Hits are
 * logged by frame number, which turns the rest between strikes into a simple difference of frames.
 */
#include <vector>

#include "ArenaFixture.h"
#include "engine/physics/Layers.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/attacks/SphereLocator.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/movement/CharacterImpact.h"

namespace gb::driving::test {
namespace {

// A bumper car at the origin and a target car whose entity counts the hits it takes.
// The bumper's attacker is left unconfigured: zero-damage hits, which the target takes
// every time (they never start its grace), so each strike shows as one hit.
class CharacterImpactTest : public ArenaFixture {
protected:
    CharacterImpactTest() {
        GameObject& bumper = Inactive("Bumper");
        bumperBody = &AddBody(bumper);
        bumper.AddComponent<engine::physics::BoxCollider>();
        auto& attacker = bumper.AddComponent<attacks::SimpleAttacker>();
        auto& locator = bumper.AddComponent<attacks::SphereLocator>();
        locator.mask.value = engine::physics::Layers::kAllLayers;
        // The reach lies between the two places the target takes: 20 units away it is missed, 2
        // units away it is found.
        locator.radius = 3;
        auto& resolver = bumper.AddComponent<attacks::StandardAttackResolver>();
        resolver.attacker = &attacker;
        resolver.locator = &locator;
        impact = &bumper.AddComponent<movement::CharacterImpact>();
        impact->attacker = &attacker;
        impact->standardAttackResolver = &resolver;
        impact->rb = bumperBody;

        GameObject& target = Inactive("Target", {0, 0, 20});
        AddBody(target);
        target.AddComponent<engine::physics::BoxCollider>();
        auto& entity = target.AddComponent<combat::Entity>();
        entity.SetOwner(&entity);
        entity.OnHit().Subscribe([this](const combat::Hit& hit) {
            hitFrames.push_back(headless.frame());
            lastHit = hit;
        });
        targetObject = &target;
        Activate(target);
        Activate(bumper);
    }

    void MoveTargetTo(glm::vec3 position) { targetObject->transform().SetPosition(position); }

    engine::physics::Rigidbody* bumperBody = nullptr;
    movement::CharacterImpact* impact = nullptr;
    GameObject* targetObject = nullptr;
    std::vector<int> hitFrames;
    // Holds nothing meaningful until hitFrames has an entry, so check that first.
    combat::Hit lastHit;
};

TEST_F(CharacterImpactTest, AfterAStrikeThatReachedSomeoneItRestsForTheTimeCapAndOneFrame) {
    MoveTargetTo({0, 0, 2});
    // With about 25 frames from strike to strike, 120 frames leave room for more than the three
    // hits required.
    Frames(120);
    ASSERT_GE(hitFrames.size(), 3u);
    // 0.4 s is 24 frames of 1/60 s, then the one frame more.
    for (std::size_t i = 1; i < hitFrames.size(); ++i) {
        int gap = hitFrames[i] - hitFrames[i - 1];
        EXPECT_GE(gap, 25) << "between strikes " << i - 1 << " and " << i;
        EXPECT_LE(gap, 26) << "between strikes " << i - 1 << " and " << i;
    }
}

TEST_F(CharacterImpactTest, WithNobodyInReachItStrikesEveryFrame) {
    // If a miss also started the rest, strikes would fall near frames 1, 26 and 51, and a target
    // arriving after frame 30 would wait some 20 frames instead of at most 3.
    Frames(30);
    EXPECT_TRUE(hitFrames.empty());
    MoveTargetTo({0, 0, 2});
    int arrived = headless.frame();
    Frames(5);
    ASSERT_FALSE(hitFrames.empty());
    EXPECT_LE(hitFrames.front() - arrived, 3) << "struck as soon as physics saw the target";
}

TEST_F(CharacterImpactTest, TheHitsCarryTheCarsVelocity) {
    MoveTargetTo({0, 0, 2});
    // At 0.5 units per second the bumper drifts only about 0.33 units in 40 frames, so the target
    // stays within reach.
    bumperBody->SetVelocity({0.5f, 0, 0});
    Frames(40);
    ASSERT_FALSE(hitFrames.empty());
    EXPECT_NEAR(lastHit.velocity.x, 0.5f, 1e-3f);
    EXPECT_NEAR(lastHit.velocity.z, 0, 1e-3f);
}

}  // namespace
}  // namespace gb::driving::test
