/*
 * Checks that a car built from its template is wired together correctly and can run. One helper
 * compares the view's references with the objects they should point to, for player and bot alike,
 * and the tests then start the behaviour and read the names of the active states. The base
 * template is also run with a view and a drive added by hand, to show that a weapon is optional. A
 * bare object with a view must instead report everything it lacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterAnimator.h"
#include "game/movement/CharacterMovement.h"
#include "game/weapons/Weapon.h"

namespace gb::cars::test {
namespace {

using engine::core::LogLevel;
using ::testing::IsEmpty;

class CarTemplatesTest : public CarTest {
protected:
    // Mostly compares addresses, which proves that the references lead to this very car and not
    // merely to something of the right type.
    static void ExpectWholeCar(CharacterView& car) {
        EXPECT_EQ(car.Type(), CarType::Simple);
        EXPECT_EQ(car.Entity().owner(), &car.Entity()) << "a car owns itself";
        EXPECT_EQ(car.Pushable().owner(), &car.Entity());
        EXPECT_EQ(car.StateMachine().gameObject().name(), "StateMachine");
        EXPECT_EQ(car.EffectStateMachine().gameObject().name(), "EffectStateMachine");
        EXPECT_EQ(car.Colliders().name(), "Colliders");
        EXPECT_EQ(&car.Rigidbody().gameObject(), &car.gameObject());
        // With x and z rotation frozen the body can turn about the vertical axis only, so
        // collisions cannot tip it over.
        EXPECT_TRUE(car.Rigidbody().constraints().freezeRotationX);
        EXPECT_TRUE(car.Rigidbody().constraints().freezeRotationZ);
        // Must stop here on null, since the next line dereferences the weapon. The calling test
        // carries on, as ASSERT leaves just the helper.
        ASSERT_NE(car.Weapon(), nullptr);
        EXPECT_EQ(&car.Weapon()->characterView(), &car);
        EXPECT_EQ(car.CharacterMovement().animator.get(), &car.CharacterAnimator());
    }
};

TEST_F(CarTemplatesTest, ThePlayerCarIsWholeAndStartsBothMachines) {
    PlayerView& player = SpawnPlayer();
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
    ExpectWholeCar(player);
    EXPECT_TRUE(player.IsPlayer());
    EXPECT_FLOAT_EQ(player.Weapon()->DamageDebuf01(), 0);
    EXPECT_FLOAT_EQ(player.CharacterMovement().maxSpeed, 12);
    player.StartBehaviour();
    Frames();
    EXPECT_EQ(BehaviourOf(player), "Move");
    EXPECT_EQ(EffectOf(player), "NoEffect");
}

TEST_F(CarTemplatesTest, TheBotCarIsWholeHandicappedAndStartsBothMachines) {
    BotView& bot = SpawnBot();
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
    ExpectWholeCar(bot);
    EXPECT_FALSE(bot.IsPlayer());
    // The bot gives up 15 % of the player's 12, which leaves 10.2.
    EXPECT_FLOAT_EQ(bot.CharacterMovement().maxSpeed, 12 * (1 - 0.15f));
    EXPECT_FLOAT_EQ(bot.Weapon()->DamageDebuf01(), 0.8f);
    EXPECT_FLOAT_EQ(bot.Weapon()->timeBetweenAttacks, 1.2f) << "the bot template slows its gun down";
    bot.StartBehaviour();
    Frames();
    EXPECT_EQ(BehaviourOf(bot), "Move");
    EXPECT_EQ(EffectOf(bot), "NoEffect");
    // The state name alone would also fit a bot that stands still, so it gets a second to pick up
    // speed.
    Seconds(1);
    EXPECT_GT(GroundSpeed(bot), 0.9f * bot.CharacterMovement().MaxSpeed()) << "a started bot drives";
}

TEST_F(CarTemplatesTest, TheBaseTemplateGivenAViewAndADriveRunsWithoutAWeapon) {
    auto prefab = engine::scene::Resources::LoadTemplate("Prefabs/Cars/CarBase");
    ASSERT_TRUE(prefab);
    engine::scene::InstantiateOptions options;
    // Adds the components before the object is activated, so that the view finds its drive, and
    // the drive its body and animator, when the car wakes.
    options.beforeActivate = [](GameObject& root) {
        root.AddComponent<CharacterView>();
        auto& drive = root.AddComponent<movement::CharacterMovement>();
        drive.rb = root.GetComponent<engine::physics::Rigidbody>();
        drive.animator = root.GetComponentInChildren<CharacterAnimator>(true);
    };
    GameObject& car = container.InstantiatePrefab(*prefab, options);
    auto& view = *car.GetComponent<CharacterView>();
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
    EXPECT_EQ(view.Weapon(), nullptr);
    view.StartBehaviour();
    Seconds(1);
    EXPECT_EQ(BehaviourOf(view), "Move") << "without a wish to attack, the base never attacks";
    EXPECT_EQ(EffectOf(view), "NoEffect");
    // Death must move both machines, even in a car that has no weapon.
    Kill(view);
    Frames();
    EXPECT_EQ(BehaviourOf(view), "Dead");
    EXPECT_EQ(EffectOf(view), "NormalDeath");
}

TEST_F(CarTemplatesTest, ACarMissingPartsSaysWhichWhenCreated) {
    GameObject& wreck = host.world().CreateGameObject("Wreck");
    // Adding the view alone triggers the report, with no frame run. The text is matched as a
    // whole, so the order of the names counts too. Weapon is not listed, in line with the base car
    // that runs without one.
    wreck.AddComponent<CharacterView>();
    EXPECT_TRUE(host.log.Contains(
        "Car 'Wreck' lacks Entity, Pushable, Rigidbody, CharacterMovement, StateMachine, EffectStateMachine, "
        "CharacterAnimator, CharacterEffectsController, CharacterAfterDeathColliders"));
}

}  // namespace
}  // namespace gb::cars::test
