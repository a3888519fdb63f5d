/*
 * Checks the moving and breakable pieces of a car: wheels that roll and steer with the drive, and
 * parts that drop off as health is lost, fall to the floor, shrink and vanish. The wheel tests
 * drive a spawned car by finger input and physics steps. Most part tests use a small wreck
 * assembled from JSON, whose round numbers make the fallen pieces predictable, and send damage
 * through the entity, which the parts controller listens to. Parts are followed through Ref
 * copies, because the controller or the car may be destroyed while a test still asks about them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateExpander.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterPart.h"
#include "game/cars/CharacterPartsController.h"
#include "game/cars/CharacterWheels.h"
#include "game/cars/WheelsRotator.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars::test {
namespace {

using engine::core::LogLevel;
using engine::scene::Ref;
using ::testing::IsEmpty;

// The signed difference of two angles in degrees, in (-180, 180].
float AngleBetween(float from, float to) {
    // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one correction
    // is enough. From 350 to 10 the difference is -340, which becomes 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class CarWheelsTest : public CarTest {
protected:
    // Both look-ups are dereferenced at once, so the car must have a Model/Wheels node carrying
    // the two wheel components.
    WheelsRotator& RotatorOf(CharacterView& car) {
        return *car.transform().Find("Model/Wheels")->gameObject().GetComponent<WheelsRotator>();
    }
    CharacterWheels& SteeringOf(CharacterView& car) {
        return *car.transform().Find("Model/Wheels")->gameObject().GetComponent<CharacterWheels>();
    }
};

TEST_F(CarWheelsTest, WheelsRollByTheDistanceDrivenAndStandStillWithTheCar) {
    PlayerView& car = SpawnPlayer();
    WheelsRotator& wheels = RotatorOf(car);
    ASSERT_EQ(wheels.wheels.size(), 4u);
    car.StartBehaviour();
    PhysicsSteps(10);
    EXPECT_FLOAT_EQ(wheels.currentAngle, 0) << "a car standing still keeps its wheels still";

    finger.Press({500, 500});
    // A frame runs between press and move, so the drag arrives as a separate step from the touch.
    Frames();
    finger.MoveTo({700, 500});  // steer toward +X
    Seconds(1);                 // turned, and up to top speed
    auto& drive = car.CharacterMovement();
    // The angle expected below holds only at top speed, so the test stops here if the car has not
    // reached it.
    ASSERT_NEAR(glm::length(drive.velocity()), drive.MaxSpeed(), 0.01f);
    const float before = wheels.currentAngle;
    // Ten steps make 0.2 s, and 720 * 0.2 = 144 degrees. That is under half a turn, so the wrapped
    // difference still shows the true amount and direction.
    PhysicsSteps(10);
    // 0.2 s at top speed: 720 degrees a second.
    EXPECT_NEAR(AngleBetween(before, wheels.currentAngle), 144, 0.5f);
    for (auto& wheel : wheels.wheels) {
        SCOPED_TRACE(wheel->name());
        // Euler angles may come back a full turn away from the running angle, hence the comparison
        // through AngleBetween.
        const glm::vec3 angles = wheel->transform().eulerAngles();
        EXPECT_NEAR(AngleBetween(angles.z, wheels.currentAngle), 0, 0.05f) << "the roll is the world z angle";
        EXPECT_NEAR(angles.x, 0, 0.05f) << "the wheel stays upright";
    }
    const glm::vec3 backLeft = car.transform().Find("Model/Wheels/BL")->eulerAngles();
    EXPECT_NEAR(AngleBetween(backLeft.y, car.transform().eulerAngles().y + 90), 0, 0.05f)
        << "the axle stays across the car";

    drive.Freeze();
    // Taken right after the freeze, so that any later roll, however small, shows up as a change.
    const float frozen = wheels.currentAngle;
    PhysicsSteps(10);
    EXPECT_FLOAT_EQ(wheels.currentAngle, frozen);
}

TEST_F(CarWheelsTest, FrontWheelsSteerAboutTheirOwnCentresWithTheTurn) {
    PlayerView& car = SpawnPlayer();
    CharacterWheels& steering = SteeringOf(car);
    ASSERT_EQ(steering.wheels.size(), 2u);
    for (auto& pivot : steering.wheels) {
        ASSERT_TRUE(pivot);
        EXPECT_EQ(pivot->name(), "Wheel");
        ASSERT_EQ(pivot->transform().childCount(), 1);
        auto& mesh = *pivot->transform().GetChild(0)->gameObject().GetComponent<engine::render::MeshRenderer>();
        // Compares the mesh's bounds centre with the pivot. If they differed, steering would swing
        // the wheel sideways as well as turn it.
        const glm::vec3 offset = mesh.bounds().center - pivot->transform().position();
        EXPECT_LT(glm::length(offset), 1e-3f) << "the wheel turns about its own centre";
    }
    EXPECT_EQ(car.transform().Find("Model/Wheels/BL")->parent()->gameObject().name(), "Wheels")
        << "back wheels do not steer";

    car.StartBehaviour();
    finger.Press({500, 500});
    Frames();
    finger.MoveTo({700, 520});  // a hard right from heading +Z
    Frames(3);
    const float lean = car.CharacterMovement().TargetLeanCoef01();
    // At a lean of 0.5 the expected angle is zero and wheels that never steer would pass, so a
    // real right turn is required first.
    ASSERT_GT(lean, 0.5f);
    // Lean 0.5 means straight ahead: 0 maps to -maxAngle, 0.5 to 0 and 1 to +maxAngle.
    for (auto& pivot : steering.wheels)
        EXPECT_NEAR(pivot->transform().localEulerAngles().y, (lean - 0.5f) * steering.maxAngle * 2, 0.05f);
}

// A wreck of ten loose pieces, five on each side, and one untouchable wheel, built from a
// template as the car templates are: each piece has its hidden copy below it.
class CarPartsTest : public CarTest {
protected:
    void SetUp() override {
        using nlohmann::json;
        // The nested template entry becomes the hidden copy below the visible box. The 0.4 scale
        // is the full size that the shrinking test measures against.
        auto piece = [](const std::string& name, glm::vec3 at) {
            return json{{"name", name},
                        {"transform", {{"position", {at.x, at.y, at.z}}, {"scale", {0.4, 0.4, 0.4}}}},
                        {"components", json::array({{{"type", "MeshRenderer"}, {"model", "Models/Box"}}})},
                        {"children", json::array({{{"template", "Prefabs/Cars/CharacterPart"}}})}};
        };
        json model = {{"name", "Model"}, {"children", json::array()}};
        // Each side runs along z from -1 to 1 in steps of 0.5, so piece 2 sits level with the
        // centre. Left and right alternate, which gives the model order Left0, Right0, Left1,
        // Right1 and so on.
        for (int i = 0; i < 5; ++i) {
            model["children"].push_back(piece("Left" + std::to_string(i), {-1.5f, 1, -1.f + 0.5f * i}));
            model["children"].push_back(piece("Right" + std::to_string(i), {1.5f, 1, -1.f + 0.5f * i}));
        }
        model["children"].push_back(piece("Wheel", {0, 0.5f, 0}));
        // With 70 health and seven parts to lose, every 10 points of damage are worth one part.
        // The untouchable entry names the copy below the wheel, not the wheel itself.
        json root = {
            {"name", "Wreck"},
            {"components", json::array({{{"type", "Entity"}, {"MaxHealth", 70}}})},
            {"children",
             json::array({model,
                          {{"name", "Parts"},
                           {"components", json::array({{{"type", "CharacterPartsController"},
                                                        {"entity", "#Entity"},
                                                        {"modelRoot", "Model"},
                                                        {"untouchableCharacterParts", {"Model/Wheel/Part"}}}})}}})}};
        // Expands the nested templates first, since the wreck is handed to the container as a
        // ready-made template and not by path.
        engine::scene::TemplateExpander expander(
            [](const std::string& path) { return engine::scene::Resources::LoadJson(path); });
        engine::scene::InstantiateOptions options;
        options.position = glm::vec3(0, 0, 0);
        wreck = &container.InstantiatePrefab(engine::scene::Template{"Wreck", expander.ExpandNode(root)}, options);
        entity = wreck->GetComponent<combat::Entity>();
        controller = wreck->GetComponentInChildren<CharacterPartsController>();
        ASSERT_TRUE(entity && controller);
        Frames();
        PassGrace();
    }

    // Takes the wreck down to `health` with a hit landing at `from`, pushing away from it.
    void HitTo(int health, glm::vec3 from) {
        combat::Hit hit;
        // The damage is worked out from the current health, so the target must lie below it: from
        // 70 down to 35 is a hit of 35.
        hit.damage = entity->Health() - health;
        hit.damageType = combat::DamageType::Normal;
        hit.hitPoint = from;
        // Points from the hit toward the origin, where the wreck stands, with height ignored: {5,
        // 1, 0} gives {-1, 0, 0}. A hit straight above the origin would have no direction to
        // normalize.
        hit.direction = glm::normalize(glm::vec3(-from.x, 0, -from.z));
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(entity->CanTakeHit(hit));
        entity->TakeHit(hit);
        PassGrace();
    }
    std::vector<std::string> Fallen() {
        std::vector<std::string> names;
        for (auto& part : controller->characterParts())
            if (part && part->HasFallen()) names.push_back(part->realPart->gameObject().name());
        // Sorted by name, so the expectations do not depend on the order in which the parts are
        // stored or fall.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Plain pointers into the world. After a test destroys the controller or the wreck, it must
    // not use them again and has to rely on copies made earlier.
    GameObject* wreck = nullptr;
    combat::Entity* entity = nullptr;
    CharacterPartsController* controller = nullptr;
};

TEST_F(CarPartsTest, SevenOfTenPartsFallOverALifeNearestToTheHitsAndTheRestAtDeath) {
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
    ASSERT_EQ(controller->characterParts().size(), 11u);
    EXPECT_EQ(controller->currentCharacterParts().size(), 10u) << "the untouchable wheel is not among them";
    EXPECT_EQ(controller->totalPartsAmount(), 7);
    for (auto& part : controller->characterParts()) {
        EXPECT_FALSE(part->gameObject().activeSelf()) << "copies stay hidden on the car";
        EXPECT_TRUE(part->realPart->enabled());
    }

    // Right2 is 3.5 units from the hit, Right1 and Right3 about 3.54, and Right0 and Right4 about
    // 3.64, so the middle three go.
    HitTo(35, {5, 1, 0});  // half lost, from the right
    EXPECT_THAT(Fallen(), ::testing::ElementsAre("Right1", "Right2", "Right3")) << "floor(0.5 * 7), nearest first";
    // The value is the share of parts dropped, 3 of 7, and not the half of the health that was
    // lost.
    EXPECT_NEAR(controller->currentPercent(), 3.f / 7, 1e-6f);
    // 39 of 70 lost gives 39 / 70 * 7 = 3.9, which rounds down to three.
    HitTo(31, {-5, 1, 0});
    EXPECT_EQ(Fallen().size(), 3u) << "56 % lost is still short of the next part's share";
    // 42 of 70 lost gives 4.2, so a fourth part falls. The hit now comes from the left, and Left2
    // is nearest.
    HitTo(28, {-5, 1, 0});
    EXPECT_THAT(Fallen(), ::testing::ElementsAre("Left2", "Right1", "Right2", "Right3")) << "60 % lost drops one more";
    // 50 / 70 * 7 is exactly five on paper, but float arithmetic can land just below it, where a
    // plain floor would give four.
    HitTo(20, {-5, 1, 0});
    EXPECT_EQ(Fallen().size(), 5u) << "5/7 lost is five parts, not one fewer for rounding";

    controller->FallOffAllParts();
    EXPECT_EQ(Fallen().size(), 11u) << "at death the untouchable ones go too";
    EXPECT_THAT(controller->currentCharacterParts(), IsEmpty());
    for (auto& part : controller->characterParts()) {
        EXPECT_TRUE(part->gameObject().activeSelf());
        EXPECT_FALSE(part->realPart->enabled()) << "the copy takes the piece's place";
        EXPECT_EQ(part->transform().parent(), nullptr) << "it left the car";
    }
}

TEST_F(CarPartsTest, APartPushedOffFlysAwayFromTheHit) {
    HitTo(60, {5, 1, 0});  // a seventh lost: one part, from the right side, pushed toward -X
    ASSERT_THAT(Fallen(), ::testing::ElementsAre("Right2"));
    PhysicsSteps(5);
    // Model order alternates sides from index 0, so index 4 is Left2 and index 5 is Right2.
    auto* part = controller->characterParts()[5].get();  // Right2, in model order
    ASSERT_EQ(part->realPart->gameObject().name(), "Right2");
    EXPECT_LT(part->gameObject().GetComponent<engine::physics::Rigidbody>()->velocity().x, -1);
}

TEST_F(CarPartsTest, PartsFallToTheFloorThenShrinkToNothing) {
    controller->FallOffAllParts();
    // Copied before time passes, since a Ref tests false once its part is destroyed and that is
    // how the end is detected.
    std::vector<Ref<CharacterPart>> parts(controller->characterParts());
    Seconds(0.45f);  // within the delay: lying on the floor, full size
    for (auto& part : parts) {
        ASSERT_TRUE(part);
        EXPECT_LT(part->transform().position().y, 0.6f) << "it fell from 1 unit up to the floor";
        EXPECT_GT(part->transform().position().y, 0.f) << "and the floor held it";
        EXPECT_FLOAT_EQ(part->transform().localScale().x, 0.4f) << "the piece's own size";
    }
    // One second has now passed since the fall. Half of the 0.4 scale is 0.2, with a tolerance for
    // the length of a frame.
    Seconds(0.55f);  // halfway through the shrink
    for (auto& part : parts) EXPECT_NEAR(part->transform().localScale().x, 0.2f, 0.02f);
    Seconds(0.55f);
    for (auto& part : parts) EXPECT_FALSE(part) << "shrunk to nothing and gone";
}

TEST_F(CarPartsTest, NothingOutlivesTheCar) {
    HitTo(40, {5, 1, 0});
    std::vector<Ref<CharacterPart>> parts(controller->characterParts());
    // Counted relative to the start, because other parts of the car may listen to the same event.
    const std::size_t handlers = entity->OnHit().handlerCount();
    // Only the controller is destroyed, so the entity stays alive and its handlers can still be
    // counted.
    controller->gameObject().world().Destroy(*controller);
    Frames();
    EXPECT_EQ(entity->OnHit().handlerCount(), handlers - 1) << "the controller stops listening";
    for (auto& part : parts) EXPECT_FALSE(part) << "fallen or not, every part goes with the controller";
}

TEST_F(CarPartsTest, DestroyingTheWholeCarTakesFallenAndAttachedPartsAlike) {
    HitTo(40, {5, 1, 0});
    std::vector<Ref<CharacterPart>> parts(controller->characterParts());
    const auto fallen = Fallen().size();
    // Both groups must be present, or the test would show nothing about one of them.
    ASSERT_GT(fallen, 0u);
    ASSERT_LT(fallen, parts.size());
    wreck->world().Destroy(*wreck);
    Frames();
    for (auto& part : parts) EXPECT_FALSE(part);
    // Further frames give anything still referring to the destroyed car a chance to log an error.
    Frames(5);
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
}

TEST_F(CarPartsTest, ACarWithTooFewPartsToLoseIgnoresHits) {
    GameObject& bare = host.world().CreateGameObject("Bare");
    // Kept inactive while the component is added, so that the entity is set before the controller
    // wakes.
    bare.SetActive(false);
    auto& lone = bare.AddComponent<CharacterPartsController>();
    lone.entity = entity;
    bare.SetActive(true);
    Frames();
    EXPECT_EQ(lone.totalPartsAmount(), 0);
    HitTo(10, {5, 1, 0});  // would divide by the zero parts to lose
    // The zero tolerance asks for exactly 0, and a NaN from a division by zero would fail it too.
    EXPECT_NEAR(lone.currentPercent(), 0, 0);
    lone.FallOffAllParts();
}

// The shipped cars: a killed car's parts come off, the wheels too, and lie on the arena floor.
TEST_F(CarWheelsTest, AKilledCarLosesItsPartsOntoTheFloor) {
    BotView& bot = SpawnBot({0, 0, 0}, 0);
    bot.StartBehaviour();
    Seconds(0.5f);
    auto& parts = *bot.gameObject().GetComponentInChildren<CharacterPartsController>();
    ASSERT_GE(parts.characterParts().size(), 8u) << "four wheels, bumpers and lights";
    Kill(bot);
    Frames();
    for (auto& part : parts.characterParts()) EXPECT_TRUE(part->HasFallen());
    // The same 0.45 s as in the wreck test: long enough to reach the floor, too short for the
    // parts to have vanished.
    Seconds(0.45f);
    for (auto& part : parts.characterParts()) {
        ASSERT_TRUE(part);
        EXPECT_LT(part->transform().position().y, 0.7f);
    }
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
}

}  // namespace
}  // namespace gb::cars::test
