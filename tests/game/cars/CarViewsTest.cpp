/*
 * Checks what a car shows around itself: damage smoke by health band, the direction arrow, the
 * driver's name label and the effect roots, and that the smoke, arrow and label stop or hide at
 * death. The tests act through the car's normal inputs, such as hits and drive commands, and then
 * look at the resulting scene objects. The last test leaves the scene aside and checks the
 * look-ups in the template lists, including the errors they raise.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CarPrefabSettings.h"
#include "game/cars/CharacterArrow.h"
#include "game/cars/CharacterDamageView.h"
#include "game/cars/CharacterFxRoots.h"
#include "game/cars/CharacterNameLabel.h"
#include "game/cars/DamageViewState.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars::test {
namespace {

using combat::DamageType;

class CarViewsTest : public CarTest {
protected:
    // The shipped bands: clean down to 70 % health, smoke down to 35 %, heavy smoke below.
    static std::string SmokeOf(CharacterView& car) {
        // There is no current state after death, so the pointer has to be checked before its name
        // is read.
        auto* state = car.gameObject().GetComponentInChildren<CharacterDamageView>()->CurrentDamageViewState();
        return state ? state->gameObject().name() : "";
    }
    static bool Smoking(CharacterView& car, const char* state) {
        // A missing node reads as not smoking, so a false result means something only for a name
        // that has also tested true, as both smoke states do below.
        auto* object = car.transform().Find(std::string("DamageView/") + state);
        return object && object->gameObject().GetComponent<engine::render::ParticleSystem>()->isEmitting();
    }
    void Hurt(CharacterView& car, int damage) {
        // Comes before the strike, so that hits in quick succession are not turned away by the
        // grace time of the one before.
        PassGrace();
        Strike(car, DamageType::Normal, damage);
    }
};

TEST_F(CarViewsTest, SmokeFollowsTheHealthBandsAndStopsAtDeath) {
    BotView& car = SpawnBot();
    Frames();
    EXPECT_EQ(SmokeOf(car), "Clean");

    // Damage adds up from 100 health: 20, 20, 10 and 30 leave 80, 60, 50 and 20, so the figures
    // read directly as percentages.
    Hurt(car, 20);  // 80 %: still within the clean band
    EXPECT_EQ(SmokeOf(car), "Clean");
    Hurt(car, 20);  // 60 %
    EXPECT_EQ(SmokeOf(car), "Smoke");
    EXPECT_TRUE(Smoking(car, "Smoke"));
    Hurt(car, 10);  // 50 %: the same band, the smoke goes on
    EXPECT_EQ(SmokeOf(car), "Smoke");
    EXPECT_TRUE(Smoking(car, "Smoke")) << "a hit within the band stopped the smoke";
    Hurt(car, 30);  // 20 %
    EXPECT_EQ(SmokeOf(car), "HeavySmoke");
    // The old band's smoke must stop when the next one starts, or both would show at once.
    EXPECT_FALSE(Smoking(car, "Smoke"));
    EXPECT_TRUE(Smoking(car, "HeavySmoke"));

    PassGrace();
    Kill(car);
    EXPECT_EQ(SmokeOf(car), "");
    EXPECT_FALSE(Smoking(car, "HeavySmoke"));
}

TEST_F(CarViewsTest, TheArrowSwingsTowardTheLookDirectionAndGoesWithTheCarsDeath) {
    PlayerView& car = SpawnPlayer();
    Frames();
    auto& arrow = *car.gameObject().GetComponentInChildren<CharacterArrow>();
    // Asked to look right while it drives ahead; the car itself turns only slowly.
    movement::CharacterMovement& drive = car.CharacterMovement();
    drive.Move(1, 0);
    Frames();
    // The arrow starts along +Z, where x is 0, and a finished turn to the right has x at 1. A
    // value in between after one frame shows a gradual swing.
    const glm::vec3 firstSwing = arrow.transform().forward();
    EXPECT_GT(firstSwing.x, 0.05f) << "the arrow did not start to turn";
    EXPECT_LT(firstSwing.x, 0.9f) << "the arrow jumped instead of swinging";
    for (int i = 0; i < 60; ++i) {
        // The wish to go right is given again before each frame, as held controls would do.
        drive.Move(1, 0);
        Frames();
    }
    // A dot product above 0.99 means within about 8 degrees of the wanted direction.
    EXPECT_GT(glm::dot(arrow.transform().forward(), glm::vec3(1, 0, 0)), 0.99f);

    Kill(car);
    Frames();
    EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(CarViewsTest, TheNameLabelShowsTheDriverFacesTheCameraAndGoesAtDeath) {
    // Created before the car, so there is a camera to face from the label's first frame on.
    auto& camera = host.world().CreateGameObject("Camera").AddComponent<engine::render::Camera>();
    // From here the camera looks down at about 53 degrees. A label that never turned would give a
    // dot product near 0.89 and fail the check below.
    camera.transform().SetPosition({0, 20, -15});
    camera.transform().LookAt({0, 0, 0});
    PlayerView& car = SpawnPlayer({2, 0, 1}, 70);
    Frames(2);

    auto& label = *car.gameObject().GetComponentInChildren<CharacterNameLabel>();
    EXPECT_EQ(label.nameText->text, "Driver");
    const glm::quat turned = label.anchor->transform().rotation();
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_GT(std::abs(glm::dot(turned, camera.transform().rotation())), 0.9999f);
    EXPECT_TRUE(label.nameText->enabled());

    PassGrace();
    Kill(car);
    Frames();
    EXPECT_FALSE(label.anchor->activeSelf());
}

TEST_F(CarViewsTest, EveryCarHasItsEffectRoots) {
    // The casts give both list entries one type. The player car is spawned first, and both cars
    // exist while the loop runs.
    for (CharacterView* car : {static_cast<CharacterView*>(&SpawnPlayer()), static_cast<CharacterView*>(&SpawnBot())}) {
        auto* roots = car->gameObject().GetComponentInChildren<CharacterFxRoots>();
        ASSERT_NE(roots, nullptr);
        EXPECT_TRUE(roots->Head && roots->Body && roots->Feet);
        EXPECT_GT(roots->Head->transform().position().y, roots->Feet->transform().position().y);
    }
}

// The template lists: look-ups by type, the first template of a type wins, and a missing type
// names itself and its list.
TEST(CarPrefabSettingsTest, FindsTheFirstTemplateOfATypeAndNamesAMissingOne) {
    CarPrefabSettings settings;
    settings.playerCarPrefabs = {"Prefabs/Cars/PlayerCar"};
    // The same template twice, so that two entries share a type. The look-up must accept this and
    // not treat it as an error.
    settings.botCarPrefabs = {"Prefabs/Cars/BotCar", "Prefabs/Cars/BotCar"};
    EXPECT_EQ(CarPrefabSettings::TypeOf(*settings.GetPlayerCar(CarType::Simple)), CarType::Simple);
    EXPECT_EQ(settings.GetBotCar(CarType::Simple), engine::scene::Resources::LoadTemplate("Prefabs/Cars/BotCar"));
    // Whichever entry is picked, its type is Simple, so the random choice cannot make the test
    // unsteady.
    EXPECT_EQ(CarPrefabSettings::TypeOf(*settings.GetRandomBotCar()), CarType::Simple);
    try {
        settings.GetBotCar(CarType::Frog);
        // Reached only if nothing was thrown. An exception of an unrelated type would pass the
        // handler below and fail the test as well.
        FAIL() << "a missing type was found";
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "CarPrefabSettings.botCarPrefabs has no car of type Frog");
    }
    // A listed template that cannot be loaded is a different error from a type that no template
    // has.
    settings.botCarPrefabs = {"Prefabs/Cars/NoSuchCar"};
    EXPECT_THROW(settings.GetBotCar(CarType::Simple), InvalidOperationError);
    // With an empty list there is nothing to pick from, and the random choice must throw instead
    // of returning something.
    settings.botCarPrefabs.clear();
    EXPECT_THROW(settings.GetRandomBotCar(), InvalidOperationError);
}

}  // namespace
}  // namespace gb::cars::test
