/*
 * Runs the special weapons of the shipped cars through real attacks and watches what they put into
 * the world. Most tests spawn a car, call AttackNow to get past the cooldown and up to the start
 * marker, then step frames while reading the flying bullets' positions, headings or number. They
 * cover the web's homing, the spacing of a burst, bats that must return before the next attack,
 * and a weapon that strikes nothing. A separate parameterised test removes a needed part before
 * the car is activated and expects one logged error and a car that still drives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterAnimator.h"
#include "game/damagers/AcneBullet.h"
#include "game/damagers/BatBullet.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/SpiderBullet.h"
#include "game/minions/CockroachWeapon.h"
#include "game/weapons/AcneWeapon.h"
#include "game/weapons/BatWeapon.h"
#include "game/weapons/EmptyWeapon.h"
#include "game/weapons/SpiderWeapon.h"

namespace gb::cars::test {
namespace {

class WeaponKindsTest : public CarTest {
protected:
    // Also finds types derived from T, so asking for the base Bullet covers every kind. The
    // pointers refer to objects owned by the world.
    template <class T>
    std::vector<T*> Flying() {
        std::vector<T*> flying;
        for (auto* bullet : host.world().FindObjectsOfType<T>())
            if (bullet->IsFlying()) flying.push_back(bullet);
        return flying;
    }
    PlayerView& SpawnPlayerOf(const std::string& type, glm::vec3 position = glm::vec3(0), float yaw = 0) {
        // A type such as Spider becomes Prefabs/Cars/Spider/SpiderPlayerCar, so type must match
        // both the folder and the start of the template's name.
        return Spawn<PlayerView>("Prefabs/Cars/" + type + "/" + type + "PlayerCar",
                                 std::make_shared<combat::Player>("Driver"), position, yaw);
    }
    template <class W>
    static W& WeaponOf(CharacterView& car) {
        // The checked cast turns a template with the wrong weapon, or with none, into a failed
        // test instead of undefined behaviour.
        auto* weapon = dynamic_cast<W*>(car.Weapon());
        if (!weapon) throw std::runtime_error("the car carries another weapon");
        return *weapon;
    }
    // Attacks once the cooldown allows, and runs to the clip's start marker.
    void AttackNow(CharacterView& car) {
        // The loops here have no time limit, so the weapon must be one that will be able to attack
        // and whose animator raises its start.
        auto& weapon = *car.Weapon();
        while (!weapon.CanAttack()) Frames();
        bool started = false;
        // Subscribed before the attack, because a start raised inside Attack itself would
        // otherwise be missed. The handler refers to a local variable, so it has to be removed
        // before returning.
        auto token = car.CharacterAnimator().AttackStarted().Subscribe([&] { started = true; });
        weapon.Attack();
        while (!started) Frames();
        car.CharacterAnimator().AttackStarted().Unsubscribe(token);
    }
};

TEST_F(WeaponKindsTest, TheSpiderWebTurnsTowardACarBesideItsLineAndHitsIt) {
    PlayerView& spider = SpawnPlayerOf("Spider");
    // Off the line of fire, near enough to the web's path to draw it in.
    BotView& target = SpawnBot({3, 0, 5}, 0);
    PassGrace();
    AttackNow(spider);
    auto webs = Flying<damagers::SpiderBullet>();
    ASSERT_EQ(webs.size(), 1u);
    EXPECT_NEAR(webs[0]->transform().forward().x, 0, 1e-3) << "it leaves straight ahead";
    // The forward vector has length one, so its x is the sine of the turn away from +Z. The car at
    // (3, 5) lies about 31 degrees to the right, a sine of 0.51; the 0.3 required below is a turn
    // of about 17 degrees.
    float mostSideways = 0;
    for (int i = 0; i < 60 && webs[0]->IsFlying(); ++i) {
        mostSideways = std::max(mostSideways, webs[0]->transform().forward().x);
        Frames();
    }
    EXPECT_GT(mostSideways, 0.3f) << "the web never turned toward the car";
    EXPECT_LT(target.Entity().Health(), target.Entity().MaxHealth());
    EXPECT_EQ(target.AffectedBy(), combat::DamageType::Web);
}

TEST_F(WeaponKindsTest, TheAcneBurstIsSpacedByTimeBetweenShotsFromTheStartMarkerOn) {
    PlayerView& acne = SpawnPlayerOf("Acne");
    auto& weapon = WeaponOf<weapons::AcneWeapon>(acne);
    AttackNow(acne);
    // AttackNow returns in the frame of the start marker, which makes this the zero point of the
    // burst.
    const float marker = Now();
    std::vector<float> fired;
    std::size_t seen = 0;
    for (int i = 0; i < 120; ++i) {
        Frames();
        const std::size_t flying = Flying<damagers::AcneBullet>().size();
        // Every rise in the number of flying blobs is noted as a shot at the current frame. This
        // works only while no blob lands before the last one has left, as a landing would hide a
        // shot.
        for (; seen < flying; ++seen) fired.push_back(Now() - marker);
    }
    ASSERT_EQ(fired.size(), 4u) << "one blob per direction of the fan";
    // Shots are seen once per frame, so each measured time may be off by up to a frame.
    const float frame = 1.0f / 60;
    EXPECT_GE(fired[0], weapon.timeBetweenShots - frame) << "the first blob waits too";
    for (std::size_t i = 1; i < fired.size(); ++i)
        EXPECT_NEAR(fired[i] - fired[i - 1], weapon.timeBetweenShots, frame + 1e-4f) << "shot " << i;
    EXPECT_EQ(weapon.Shots(), 1) << "a burst is one volley";
}

TEST_F(WeaponKindsTest, AcneBlobsFiredAfterTheCarTurnedLeaveAlongItsNewHeading) {
    PlayerView& acne = SpawnPlayerOf("Acne");
    auto& weapon = WeaponOf<weapons::AcneWeapon>(acne);
    AttackNow(acne);
    // Just past the first interval: one blob is out along the old heading and three are still to
    // come.
    Seconds(weapon.timeBetweenShots + 0.02f);
    ASSERT_EQ(Flying<damagers::AcneBullet>().size(), 1u);
    // A quarter turn to the right, from +Z to +X.
    acne.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Covers the three remaining intervals with a little to spare.
    Seconds(weapon.timeBetweenShots * 3 + 0.05f);
    const auto blobs = Flying<damagers::AcneBullet>();
    ASSERT_EQ(blobs.size(), 4u);
    // A blob counts when it points within 20 degrees of +X, that is when its forward x is above
    // about 0.94. The limit leaves room for the fan's own spread, while the first blob, fired
    // around +Z, stays far below it.
    int alongNewHeading = 0;
    for (const auto* blob : blobs)
        if (blob->transform().forward().x > std::cos(glm::radians(20.0f))) ++alongNewHeading;
    EXPECT_EQ(alongNewHeading, 3) << "the three blobs fired after the turn";
}

TEST_F(WeaponKindsTest, WhenTheCarDiesMidBurstTheRestOfTheBurstIsNeverFired) {
    PlayerView& acne = SpawnPlayerOf("Acne");
    AttackNow(acne);
    Seconds(WeaponOf<weapons::AcneWeapon>(acne).timeBetweenShots + 0.02f);
    const std::size_t fired = Flying<damagers::AcneBullet>().size();
    ASSERT_GE(fired, 1u);
    Kill(acne);
    Seconds(1);
    // Not an equality, because blobs already in the air may land during the second; what must not
    // happen is a rise.
    EXPECT_TRUE(Flying<damagers::AcneBullet>().size() <= fired);
}

TEST_F(WeaponKindsTest, TheBatsFlyOutOnTheirOwnSidesAndComeBackToTheCar) {
    PlayerView& batCar = SpawnPlayerOf("Bat");
    auto& weapon = WeaponOf<weapons::BatWeapon>(batCar);
    weapon.timeBetweenAttacks = 0;  // only the bats' return may hold the next attack back
    // Held by reference so that the same object can be checked before, during and after the
    // flight.
    engine::scene::GameObject& resting = *weapon.viewBullet;
    ASSERT_TRUE(resting.activeSelf());
    AttackNow(batCar);

    auto bats = Flying<damagers::BatBullet>();
    ASSERT_EQ(bats.size(), 2u);
    EXPECT_FALSE(resting.activeSelf()) << "the resting bats left the car";
    EXPECT_FALSE(weapon.CanAttack());
    EXPECT_FALSE(weapon.isLeftArrived());
    EXPECT_FALSE(weapon.isRightArrived());

    float farthest = 0, leftMost = 0, rightMost = 0;
    // Each bat's last position while still flying. It is recorded every frame because the check on
    // where the path ended is made only after the flight is over.
    std::vector<glm::vec3> lastSeen(2);
    while (bats[0]->IsFlying() || bats[1]->IsFlying()) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (!bats[i]->IsFlying()) continue;
            const glm::vec3 p = bats[i]->transform().position();
            lastSeen[i] = p;
            farthest = std::max(farthest, glm::length(glm::vec2(p.x, p.z)));
            leftMost = std::min(leftMost, p.x);
            rightMost = std::max(rightMost, p.x);
        }
        // The two bats may land in different frames, so this catches a weapon that becomes ready
        // when just the first is back.
        EXPECT_FALSE(weapon.CanAttack() && (bats[0]->IsFlying() || bats[1]->IsFlying()))
            << "attacking again with a bat still out";
        Frames();
        // Ends the otherwise unbounded loop if a bat stays out; the clock started with the test,
        // so the limit is 10 s of game time in all.
        ASSERT_LT(Now(), 10) << "the bats never came back";
    }
    EXPECT_GT(farthest, 5) << "the bats did not fly out";
    EXPECT_LT(leftMost, -2);
    EXPECT_GT(rightMost, 2);
    // The distance is taken on the ground from a point 0.35 ahead of the car's origin.
    for (const glm::vec3& p : lastSeen)
        EXPECT_LT(glm::length(glm::vec2(p.x, p.z - 0.35f)), 1.5f) << "a bat ended its path away from the car";
    EXPECT_TRUE(resting.activeSelf()) << "the resting bats are back on the car";
    EXPECT_TRUE(weapon.isLeftArrived() && weapon.isRightArrived());
    EXPECT_TRUE(weapon.CanAttack());
}

TEST_F(WeaponKindsTest, ABatThatHitsACarStopsThereAndTheOtherStillComesBack) {
    PlayerView& batCar = SpawnPlayerOf("Bat");
    auto& weapon = WeaponOf<weapons::BatWeapon>(batCar);
    // On the far bend of the left path.
    BotView& target = SpawnBot({-3.5f, 0, 5}, 0);
    PassGrace();
    AttackNow(batCar);
    Seconds(3);
    EXPECT_LT(target.Entity().Health(), target.Entity().MaxHealth());
    EXPECT_TRUE(Flying<damagers::BatBullet>().empty());
    // The bat stopped by the hit counts as arrived too, although it never flew back, so the
    // resting bats can show again.
    EXPECT_TRUE(weapon.isLeftArrived() && weapon.isRightArrived());
    EXPECT_TRUE(weapon.viewBullet->activeSelf());
}

struct MissingPartCase {
    const char* type;
    const char* part;
    // Takes one part away from the weapon; it is called before the car is activated.
    std::function<void(weapons::Weapon&)> remove;
};

class MissingWeaponPartTest : public WeaponKindsTest, public ::testing::WithParamInterface<MissingPartCase> {};

TEST_P(MissingWeaponPartTest, IsReportedWhenTheCarIsMadeAndTheCarDrivesWithoutAttacking) {
    const MissingPartCase& missing = GetParam();
    engine::scene::InstantiateOptions options;
    // The part has to be gone before activation, so that the car meets the gap while it is being
    // made and not later in play.
    options.beforeActivate = [&](GameObject& root) {
        missing.remove(*root.GetComponentInChildren<weapons::Weapon>(true));
    };
    const std::string prefab = std::string("Prefabs/Cars/") + missing.type + "/" + missing.type + "BotCar";
    GameObject& car = container.InstantiatePrefab(prefab, options);
    auto& bot = *car.GetComponent<BotView>();
    bot.Init(std::make_shared<combat::Character>(++botIds, "Bot"));
    views().Add(bot);

    const auto errors = host.log.Texts(engine::core::LogLevel::Error);
    // Exactly one error, logged before the car has driven. It must name both the car, in quotes,
    // and the missing part, so a maintainer of the template can find the gap.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("'") + missing.type + "BotCar'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(missing.part), std::string::npos) << errors[0];

    SpawnPlayer({0, 0, 6}, 180);  // an enemy right ahead, to make the bot want to attack
    bot.StartBehaviour();
    Seconds(2);
    EXPECT_GT(GroundSpeed(bot), 1) << "the car no longer drives";
    EXPECT_FALSE(bot.Weapon()->CanAttack());
    // Zero is the value of a weapon that has not attacked yet.
    EXPECT_EQ(bot.Weapon()->LastAttackTime(), 0) << "it attacked without the part";
    // The count is still the one from creation, so a missing part is not reported again on each
    // attempt or frame.
    EXPECT_EQ(host.log.Texts(engine::core::LogLevel::Error).size(), 1u) << "more errors once it drove";
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MissingWeaponPartTest,
    ::testing::Values(MissingPartCase{"Bat", "leftPathCreator",
                                      [](weapons::Weapon& w) {
                                          dynamic_cast<weapons::BatWeapon&>(w).leftPathCreator.Reset();
                                      }},
                      MissingPartCase{"Cockroach", "minionGroupView",
                                      [](weapons::Weapon& w) {
                                          dynamic_cast<minions::CockroachWeapon&>(w).minionGroupView.Reset();
                                      }}),
    [](const auto& info) { return std::string(info.param.type) + "Without" + info.param.part; });

TEST_F(WeaponKindsTest, AnEmptyWeaponPlaysTheAttackStrikesNothingAndEndsWithTheClip) {
    // The player car with a weapon that has nothing to strike with in its gun's place.
    engine::scene::Template unarmed = *engine::scene::Resources::LoadTemplate("Prefabs/Cars/PlayerCar");
    // The whole child is replaced, so everything the gun had below it goes as well. The loop
    // variable must be a reference for the change to reach the template.
    for (auto& child : unarmed.root["children"])
        if (child["name"] == "Weapon")
            child = {{"name", "Weapon"}, {"components", {{{"type", "EmptyWeapon"}, {"timeBetweenAttacks", 0.2}}}}};
    GameObject& car = container.InstantiatePrefab(unarmed, {});
    auto& view = *car.GetComponent<PlayerView>();
    view.Init(std::make_shared<combat::Player>("Driver"));
    views().Add(view);
    // Two units straight ahead, where anything the weapon did send out would be likely to hit.
    BotView& target = SpawnBot({0, 0, 2}, 180);
    ASSERT_NE(dynamic_cast<weapons::EmptyWeapon*>(view.Weapon()), nullptr);
    int ends = 0;
    view.Weapon()->OnAttackEnd.Subscribe([&] { ++ends; });
    PassGrace();
    // Compared with the total after the attack, so a bullet that was created but never flew would
    // show up too.
    const std::size_t objects = host.world().FindObjectsOfType<damagers::Bullet>(true).size();

    AttackNow(view);
    // AttackNow has already used up the time to the start marker, so a further full length surely
    // passes the end.
    Seconds(view.CharacterAnimator().attack.length + 0.1f);
    EXPECT_EQ(ends, 1) << "the attack ends with its clip";
    EXPECT_TRUE(Flying<damagers::Bullet>().empty());
    EXPECT_EQ(host.world().FindObjectsOfType<damagers::Bullet>(true).size(), objects);
    EXPECT_EQ(target.Entity().Health(), target.Entity().MaxHealth());
}

}  // namespace
}  // namespace gb::cars::test
