/*
 * Tests how a bot turns a chosen behaviour into a driving direction, and how it senses cars
 * nearby. The controller draws one behaviour by weight, keeps it for its update time and then
 * draws again, while the steering takes the controller's target, pulls it inside the arena and
 * turns the car towards it. The locator tests work apart from these, stepping physics so that
 * trigger contacts are reported. In all of them the components are assembled on an inactive child
 * object and woken only when their fields are set.
 */
#include <glm/geometric.hpp>
#include <ostream>

#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "game/bots/BotEnemiesLocator.h"
#include "game/bots/BotMoveBehaviour.h"
#include "game/bots/BotMoveBehaviourController.h"
#include "game/bots/BotMovement.h"
#include "game/bots/ChasePlayerBehaviour.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/movement/ArenaFixture.h"
#include "game/tools/TriggerSource.h"

namespace gb::driving::test {
namespace {

using cars::BotView;
using cars::PlayerView;

// A movement behaviour that counts how often the controller starts and stops it.
class CountedBehaviour : public bots::BotMoveBehaviour {
public:
    // The counters wrap the base calls instead of replacing them, so the behaviour still starts
    // and stops as usual while it is counted.
    void Activate() override {
        ++activations;
        BotMoveBehaviour::Activate();
    }
    void Disable() override {
        ++disables;
        BotMoveBehaviour::Disable();
    }
    int activations = 0;
    int disables = 0;

protected:
    // Left empty because these tests look only at when a behaviour runs, not at where it leads.
    void CalculateTargetPosition() override {}
};

class BotSteeringTest : public ArenaFixture {
protected:
    // A controller below the bot with the given behaviours, started.
    bots::BotMoveBehaviourController& Controller(GameObject& bot, std::initializer_list<int> weights,
                                                 float updateTime) {
        GameObject& brain = Child(bot, "Brain");
        // Stays inactive until the update time, the behaviours and their weights are in place, so
        // the controller never wakes with half its setup.
        brain.SetActive(false);
        auto& controller = brain.AddComponent<bots::BotMoveBehaviourController>();
        controller.updateTime = updateTime;
        for (int weight : weights) {
            auto& behaviour = Child(brain, "Behaviour").AddComponent<CountedBehaviour>();
            behaviour.weight = weight;
            counted.push_back(&behaviour);
        }
        Activate(brain);
        return controller;
    }
    // Behaviours in the order of the weights passed to Controller, so counted[1] belongs to the
    // second weight. The pointers do not own; the scene objects do.
    std::vector<CountedBehaviour*> counted;
};

// Weights 100 and 300 give the second behaviour 300/400 = 0.75 of the picks. An update time of
// 0.05 s is 3 frames, so 2400 frames hold between 600 picks at 4 frames each and 800 at 3. Each
// new pick stops the one before, which leaves one more start than stops.
TEST_F(BotSteeringTest, TheControllerPicksByWeight) {
    engine::core::Random::Seed(3);
    BotView& bot = PlaceCar<BotView>("Bot");
    auto& controller = Controller(bot.gameObject(), {100, 300}, 0.05f);
    Frames(1);
    ASSERT_NE(controller.currentBehaviour(), nullptr) << "a behaviour runs from the first frame";
    Frames(2400);  // 40 s: a pick every 3 or 4 frames
    int picks = counted[0]->activations + counted[1]->activations;
    ASSERT_GT(picks, 600);
    EXPECT_NEAR(static_cast<float>(counted[1]->activations) / picks, 0.75f, 0.04f);
    EXPECT_EQ(counted[0]->disables + counted[1]->disables, picks - 1) << "every pick but the running one was stopped";
}

// Ten seconds are 600 frames, so frame 599 still belongs to the first pick and three more reach
// the second. With a single behaviour the redraw must choose it again, and it is stopped and
// restarted rather than left running.
TEST_F(BotSteeringTest, TheControllerKeepsABehaviourForItsUpdateTime) {
    BotView& bot = PlaceCar<BotView>("Bot");
    auto& controller = Controller(bot.gameObject(), {1}, 10);
    Frames(599);
    EXPECT_EQ(counted[0]->activations, 1);
    Frames(3);
    EXPECT_EQ(counted[0]->activations, 2) << "the same behaviour may be drawn again";
    EXPECT_EQ(counted[0]->disables, 1);
    EXPECT_EQ(controller.currentBehaviour(), counted[0]);
}

// With nothing to draw from, the controller offers the bot's own position, so its callers get a
// usable target even without a current behaviour.
TEST_F(BotSteeringTest, WithoutBehavioursTheBotHeadsWhereItIs) {
    BotView& bot = PlaceCar<BotView>("Bot", {2, 0, 3});
    auto& controller = Controller(bot.gameObject(), {}, 1);
    Frames();
    EXPECT_EQ(controller.currentBehaviour(), nullptr);
    EXPECT_EQ(controller.TargetPosition(), glm::vec3(2, 0, 3));
}

// The target is where the player stands; steersAt is the point the bot should turn to once that
// target has been limited to the arena.
struct RimCase {
    const char* name;
    glm::vec3 target;
    glm::vec3 steersAt;
};
void PrintTo(const RimCase& c, std::ostream* os) {
    *os << c.name;
}

class RimTest : public BotSteeringTest, public ::testing::WithParamInterface<RimCase> {};

// The player at (30, 0, 40) is 50 units out, so a radius of 10 scales it to (6, 0, 8), and from
// (2, 0, 0) the direction is about (0.45, 0, 0.89). The bot stands off centre on purpose: from the
// centre, the raw target and its rim point lie in the same direction and the pull would not show.
TEST_P(RimTest, ATargetOutsideTheArenaIsPulledOntoItsRim) {
    SetArenaRadius(10);
    BotView& bot = PlaceCar<BotView>("Bot", {2, 0, 0});
    GameObject& brain = Child(bot.gameObject(), "Brain");
    brain.SetActive(false);
    auto& controller = brain.AddComponent<bots::BotMoveBehaviourController>();
    brain.AddComponent<bots::ChasePlayerBehaviour>();
    auto& steering = brain.AddComponent<bots::BotMovement>();
    // The steering joins two parts wired by hand here: it reads the target from the controller and
    // writes the look direction to the car's movement.
    steering.botMoveBehaviourController = &controller;
    steering.characterMovement = &bot.CharacterMovement();
    Activate(brain);
    PlaceCar<PlayerView>("Player", GetParam().target);

    Frames(8);
    glm::vec3 expected = glm::normalize(GetParam().steersAt - glm::vec3(2, 0, 0));
    EXPECT_NEAR(glm::distance(bot.CharacterMovement().LookDirection(), expected), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Targets, RimTest,
                         ::testing::Values(RimCase{"Outside", {30, 0, 40}, {6, 0, 8}},
                                           RimCase{"Inside", {3, 0, 4}, {3, 0, 4}},
                                           RimCase{"BehindTheCentre", {-20, 0, 0}, {-10, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bot whose sensing sphere of radius 4 surrounds its own colliders.
class BotEnemiesLocatorTest : public ArenaFixture {
protected:
    // The sensor is a trigger of radius 4 centred on the bot, so it overlaps the bot's own
    // colliders from the start. Naming the bot's body in rbException is what keeps those out of
    // the list, and it is set before the sensor wakes.
    BotEnemiesLocatorTest() {
        bot = &PlaceCar<BotView>("Bot");
        GameObject& sensor = Child(bot->gameObject(), "Sensor");
        sensor.SetActive(false);
        sensor.AddComponent<engine::physics::SphereCollider>().SetRadius(4);
        sensor.GetComponent<engine::physics::SphereCollider>()->SetTrigger(true);
        auto& source = sensor.AddComponent<tools::TriggerSource>();
        locator = &sensor.AddComponent<bots::BotEnemiesLocator>();
        locator->source = &source;
        locator->rbException = &bot->Rigidbody();
        Activate(sensor);
    }
    BotView* bot = nullptr;
    bots::BotEnemiesLocator* locator = nullptr;
};

// The rock lies 2.5 units away, well inside the sphere, but has no rigid body and so is not
// counted. The enemy at 3 units enters as a single collider, and at 12 units it is out of reach
// again.
TEST_F(BotEnemiesLocatorTest, SensesOtherCarsButNeitherItselfNorBodilessColliders) {
    GameObject& rock = Inactive("Rock", {0, 0, 2.5f});
    rock.AddComponent<engine::physics::BoxCollider>();
    Activate(rock);
    PhysicsSteps(3);
    EXPECT_FALSE(locator->HasEnemies()) << "its own colliders and a static rock do not count";

    BotView& enemy = PlaceCar<BotView>("Enemy", {3, 0, 0});
    PhysicsSteps(2);
    ASSERT_EQ(locator->enteredColliders().size(), 1u);
    EXPECT_EQ(locator->enteredColliders().front()->attachedRigidbody(), &enemy.Rigidbody());

    enemy.transform().SetPosition({12, 0, 0});
    PhysicsSteps(2);
    EXPECT_FALSE(locator->HasEnemies()) << "it left";
}

// The list follows colliders, not health, so HasEnemies alone does not prove that a living car is
// near. Switching the colliders off removes the entry although the car itself still exists.
TEST_F(BotEnemiesLocatorTest, ADeadCarStaysSensedUntilItsCollidersGo) {
    BotView& enemy = PlaceCar<BotView>("Enemy", {-3, 0, 0});
    PhysicsSteps(2);
    Kill(enemy);
    PhysicsSteps(2);
    EXPECT_TRUE(locator->HasEnemies());
    enemy.Colliders().SetActive(false);
    PhysicsSteps(2);
    EXPECT_FALSE(locator->HasEnemies());
}

}  // namespace
}  // namespace gb::driving::test
