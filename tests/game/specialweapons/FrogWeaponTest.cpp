/*
 * Fires the frog's tongue in a running scene and checks its reach, the catch with its stun, pull
 * and fling, the empty return, the steering and the rest pose. The frog stands at the origin
 * facing +z, so a target's z is its distance ahead and its x the offset to the right. A test
 * spawns its targets, calls Ready to let the cooldown run out, attacks, and then steps frames
 * while IsShooting holds. The catch and steering suites run the same fixture over tables of target
 * placements.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "game/movement/CharacterMovement.h"
#include "game/specialweapons/FrogWeapon.h"
#include "game/specialweapons/SpecialWeaponFixture.h"

namespace gb::specialweapons::test {
namespace {

class FrogWeaponTest : public SpecialWeaponTest {
protected:
    // The weapon is looked up on the spawned car, so `frog` must stay declared above `tongue`:
    // members are initialised in declaration order, whatever the order of this list. WeaponOf
    // throws if the car carries another type of weapon.
    FrogWeaponTest() : frog(SpawnPlayerOf("Frog")), tongue(WeaponOf<FrogWeapon>(frog)) {}

    // Shoots the tongue and follows it to its end; true if it caught something on the way.
    bool ShootAndFollow() {
        Ready(tongue);
        tongue.Attack();
        EXPECT_TRUE(tongue.IsShooting());
        bool caught = false;
        // The cap of 300 frames keeps a tongue that does not return from hanging the run; the
        // expectation after the loop then reports it.
        for (int frame = 0; frame < 300 && tongue.IsShooting(); ++frame) {
            Frames();
            // Sampled on every frame, because the list of captured cars is empty again once the
            // tongue is back.
            caught = caught || !tongue.CapturedCarHittables().empty();
        }
        EXPECT_FALSE(tongue.IsShooting()) << "the tongue came back";
        return caught;
    }

    // The tongue's heading in the ground plane, in degrees to the right of the car's forward (+z).
    float TongueHeading() {
        // The mesh stretches along its local -x, hence the negated right vector. With x as the
        // first argument of atan2, +z gives 0 degrees and a direction of (1, 0, 1) gives +45, so
        // positive means right.
        glm::vec3 pointing = -tongue.tongueSmr->transform().right();
        return glm::degrees(std::atan2(pointing.x, pointing.z));
    }

    PlayerView& frog;
    FrogWeapon& tongue;
};

TEST_F(FrogWeaponTest, TheTongueReachesAsFarAsItsStretchedMesh) {
    Frames();
    EXPECT_NEAR(tongue.TongueLength(), 5.18f, 0.01f);  // Models/Weapons/FrogTongueStretched along x
}

TEST_F(FrogWeaponTest, ACarWithinReachIsCaughtStunnedPulledInAndFlungAway) {
    BotView& victim = SpawnBot({0, 0, 4.5f});
    combat::DamageType firstHit = combat::DamageType::None;
    // Keeps the type of the first hit: once firstHit is no longer None, the damaging hit at the
    // end of the pull cannot overwrite it.
    victim.Entity().OnHit().Subscribe([&firstHit](const combat::Hit& hit) {
        if (firstHit == combat::DamageType::None) firstHit = hit.damageType;
    });
    Ready(tongue);
    tongue.Attack();
    while (tongue.CapturedCarHittables().empty() && tongue.IsShooting()) Frames();
    // The loop above stops on a catch or on the tongue's return, and this tells the two apart
    // before the rest relies on a catch.
    ASSERT_FALSE(tongue.CapturedCarHittables().empty());
    Frames(3);
    EXPECT_EQ(firstHit, combat::DamageType::Lightning) << "the capture's harmless hit stuns the car";
    // The capture itself costs no health; the weapon's damage shows up by the end of the pull, and
    // exactly once.
    EXPECT_EQ(Lost(victim), 0);

    while (tongue.IsShooting()) Frames();
    EXPECT_LT(victim.transform().position().z, 3.f) << "pulled toward the frog";
    EXPECT_EQ(Lost(victim), tongue.damage);
    EXPECT_GT(victim.Rigidbody().velocity().z, 1.f) << "flung away along the tongue";
    EXPECT_TRUE(tongue.CapturedCarHittables().empty());
    EXPECT_FLOAT_EQ(tongue.CurrentBlendShapeWeight(), 0);
}

TEST_F(FrogWeaponTest, ATongueThatTouchesNothingComesBackEmptyAndEndsTheAttack) {
    // Nine units ahead lies well past the tongue's length of about 5.18.
    BotView& far = SpawnBot({0, 0, 9});
    Ready(tongue);
    tongue.Attack();
    float longest = 0;
    bool ended = false;
    const auto token = tongue.OnAttackEnd.Subscribe([&ended] { ended = true; });
    while (tongue.IsShooting()) {
        Frames();
        longest = std::max(longest, tongue.CurrentBlendShapeWeight());
    }
    // The handler writes to the local `ended`, so it must be removed before this function returns.
    tongue.OnAttackEnd.Unsubscribe(token);
    EXPECT_TRUE(ended);
    // The weight is read once per frame, so the peak can fall between two readings; the margin of
    // 10 allows for that.
    EXPECT_GE(longest, FrogWeapon::MaxBlendshapeWeight - 10) << "it stretched out fully first";
    EXPECT_EQ(Lost(far), 0);
}

// A catch pulled in and flung, in the open and beside a wall: the catch ends beside the frog,
// not inside it, and once the stun is over both cars drive apart.
struct CatchCase {
    const char* name;
    glm::vec3 victim;
    float victimYaw;
    bool wall;  // a wall along the tongue's path, just beside the catch
};

class FrogCatchTest : public FrogWeaponTest, public ::testing::WithParamInterface<CatchCase> {
protected:
    // Distance in the ground plane: height is left out, so a car lifted or tilted by the fling
    // does not count as further away.
    static float Apart(CharacterView& a, CharacterView& b) {
        const glm::vec3 d = a.transform().position() - b.transform().position();
        return glm::length(glm::vec2(d.x, d.z));
    }
};

TEST_P(FrogCatchTest, TheCatchEndsBesideTheFrogAndBothCarsDriveApart) {
    if (GetParam().wall) {
        engine::scene::GameObject& wall = host.world().CreateGameObject("Wall");
        wall.SetLayer(engine::physics::Layers::NameToLayer("Wall"));
        // The box is 2 wide around x = 3.4, so its near face is at 2.4. The catch at x = 1.2
        // reaches to 2.0 with half its 1.6 width, which leaves a gap of 0.4.
        wall.transform().SetPosition({3.4f, 2, 0});
        wall.AddComponent<engine::physics::BoxCollider>().SetSize({2, 4, 40});
    }
    // Seeded before the bot exists, so that its choices repeat from run to run.
    engine::core::Random::Seed(14);  // the bot's choices
    BotView& victim = SpawnBot(GetParam().victim, GetParam().victimYaw);
    Ready(tongue);  // before the victim drives off
    frog.StartBehaviour();
    victim.StartBehaviour();
    EXPECT_TRUE(ShootAndFollow());

    // Two 1.6 x 2.5 car boxes overlap, however they turn, when their centres are nearer than
    // 1.6; in line, as the tongue leaves them, when nearer than 2.5.
    const float carWidth = 1.6f;
    const float carLength = 2.5f;
    // Measured before another frame runs, while the cars are still in line, which is why the
    // longer limit of 2.5 applies here.
    const float released = Apart(frog, victim);
    EXPECT_GE(released, carLength) << "the catch was left inside the frog";
    EXPECT_GT(victim.Rigidbody().velocity().z, 1.f) << "flung away from the frog";

    Seconds(1.5f);             // the stun is over
    finger.Press({540, 960});  // the frog drives on while the finger is down
    Seconds(0.5f);
    for (CharacterView* car : {static_cast<CharacterView*>(&frog), static_cast<CharacterView*>(&victim)}) {
        auto& drive = car->CharacterMovement();
        EXPECT_TRUE(drive.CanMove()) << car->gameObject().name();
        // Half the top speed tells a car that really drives from one jammed against the other and
        // merely jittering.
        EXPECT_GT(glm::length(drive.velocity()), drive.MaxSpeed() / 2) << car->gameObject().name() << " does not drive";
    }
    // By now the cars may have turned any way, so the limit is the width, below which they overlap
    // at any angle.
    EXPECT_GT(Apart(frog, victim), carWidth) << "the pair came apart";
}

// At yaw 180 the victim drives at the frog. At yaw 90 it drives toward +x, so from x = -1 it
// crosses the tongue's line during the shot.
INSTANTIATE_TEST_SUITE_P(Cases, FrogCatchTest,
                         ::testing::Values(CatchCase{"ComingHeadOn", {0, 0, 4.6f}, 180, false},
                                           CatchCase{"CrossingAhead", {-1.f, 0, 4.2f}, 90, false},
                                           CatchCase{"BesideAWall", {1.2f, 0, 4.6f}, 180, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SteeringCase {
    const char* name;
    std::vector<glm::vec3> cars;
    int turn;  // -1 left, 0 straight, +1 right
};

class FrogSteeringTest : public FrogWeaponTest, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(FrogSteeringTest, TheTongueSteersTowardTheBestAlignedCarWithinReach) {
    for (const glm::vec3& position : GetParam().cars) SpawnBot(position, 180);
    Ready(tongue);
    tongue.Attack();
    // The heading is read during the shot, since the tongue turns back to its rest pose
    // afterwards.
    PhysicsSteps(6);
    const float heading = TongueHeading();
    switch (GetParam().turn) {
        case 0:
            EXPECT_NEAR(heading, 0, 0.01f);
            break;
        case 1:
            // Checks the side, not the full aim: a car at (0.8, 4.6) lies about 10 degrees to the
            // right, while 0.2 is enough here.
            EXPECT_GT(heading, 0.2f);
            break;
        default:
            EXPECT_LT(heading, -0.2f);
            break;
    }
}

// In the two-car case the car at (-0.2, 9) is just 1.3 degrees off but out of reach, so the one at
// (0.7, 4.4), 9 degrees to the right, must win. The car at (3.5, 3) is about 4.6 away, yet 49
// degrees off the heading, so the tongue stays straight.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrogSteeringTest,
    ::testing::Values(SteeringCase{"AlignedWithinReach", {{0.8f, 0, 4.6f}}, 1},
                      SteeringCase{"LeftWithinReach", {{-0.8f, 0, 4.6f}}, -1},
                      SteeringCase{"BestAlignedTooFarTheOtherWithinTheCone", {{-0.2f, 0, 9}, {0.7f, 0, 4.4f}}, 1},
                      SteeringCase{"OutsideTheCone", {{3.5f, 0, 3}}, 0},
                      SteeringCase{"OnlyBeyondReach", {{1.0f, 0, 9}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrogWeaponTest, TheTongueIsBackInPlaceAfterEveryShot) {
    SpawnBot({0.8f, 0, 4.6f});
    const glm::quat rest = tongue.tongueSmr->transform().localRotation();
    EXPECT_TRUE(ShootAndFollow());
    const glm::quat after = tongue.tongueSmr->transform().localRotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. The target stands off centre to make the tongue steer, which gives it a turn to
    // undo.
    EXPECT_NEAR(std::abs(glm::dot(rest, after)), 1, 1e-5);
}

}  // namespace
}  // namespace gb::specialweapons::test
