/*
 * Tests the rules by which a bot picks the point it drives to: chasing the nearest car, a random
 * one or the player, wandering over the arena, and fleeing. A test hangs a behaviour under a
 * placed bot, adds the other cars, calls Activate, and reads Target or TargetPosition. Several
 * tests expect a target straight after Activate, while later changes are given about 0.1 s, which
 * is six frames at 60 a second. Where the outcome depends on random draws, the shared generator is
 * seeded first so that the counts repeat.
 */
#include <glm/geometric.hpp>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/bots/ChaseNearestEnemyBehaviour.h"
#include "game/bots/ChasePlayerBehaviour.h"
#include "game/bots/ChaseRandomBehaviour.h"
#include "game/bots/RandomPointMoveBehaviour.h"
#include "game/bots/RunFromNearestBehavior.h"
#include "game/bots/RunFromTopNearestBehavior.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/movement/ArenaFixture.h"

namespace gb::driving::test {
namespace {

using cars::BotView;
using cars::PlayerView;

// A placed bot at the origin running one movement behaviour, among other placed cars.
class BotBehavioursTest : public ArenaFixture {
protected:
    // Returns the behaviour awake but not yet activated, so a test can place the other cars and
    // set fields before calling Activate itself. The bot is kept in the fixture for tests that
    // compare against its position.
    template <class Behaviour>
    Behaviour& Bot(glm::vec3 position = glm::vec3(0)) {
        bot = &PlaceCar<BotView>("Bot", position);
        // Added to the live car: the behaviour wakes at once, injected first.
        GameObject& holder = Child(bot->gameObject(), "Behaviour");
        holder.SetActive(false);
        auto& behaviour = holder.AddComponent<Behaviour>();
        Activate(holder);
        return behaviour;
    }
    BotView& Other(const std::string& name, glm::vec3 position) { return PlaceCar<BotView>(name, position); }

    static glm::vec3 Flee(glm::vec3 from, std::initializer_list<glm::vec3> threats) {
        glm::vec2 own(from.x, from.z), away(0);
        for (auto q : threats) away += glm::normalize(own - glm::vec2(q.x, q.z));
        return {own.x + 10 * away.x, 0, own.y + 10 * away.y};
    }

    BotView* bot = nullptr;
};

// Both tied cars stand 4 units away, so only the placing order separates them. The overhead car is
// about 30 units off in space but only 1.41 on the ground, so it wins only if height is left out
// of the distance.
TEST_F(BotBehavioursTest, ChasingTheNearestPicksItOnTheGroundWithTiesToTheEarlierCar) {
    auto& chase = Bot<bots::ChaseNearestEnemyBehaviour>();
    BotView& tiedFirst = Other("TiedFirst", {4, 0, 0});
    Other("TiedSecond", {0, 0, -4});
    Other("Far", {9, 0, 9});
    chase.Activate();
    EXPECT_EQ(chase.Target(), &tiedFirst.gameObject());
    EXPECT_EQ(chase.TargetPosition(), glm::vec3(4, 0, 0));

    BotView& overhead = Other("Overhead", {1, 30, 1});  // far in 3D, near on the ground
    Frames(7);
    EXPECT_EQ(chase.Target(), &overhead.gameObject()) << "retargeted within 0.1 s";
}

// A at 6 units is chosen over B at 8 until B jumps to 2 units. The loop counts the frames until
// the switch and gives up at 30, so a chase that never retargets fails the check instead of
// hanging the test.
TEST_F(BotBehavioursTest, AChasingBotFollowsANearerCarWithinATenthOfASecond) {
    auto& chase = Bot<bots::ChaseNearestEnemyBehaviour>();
    Other("A", {6, 0, 0});
    BotView& b = Other("B", {0, 0, 8});
    chase.Activate();
    Frames();
    b.transform().SetPosition({0, 0, 2});
    int frames = 0;
    while (chase.Target() != &b.gameObject() && frames < 30) {
        Frames();
        ++frames;
    }
    EXPECT_LE(frames, 7) << "0.1 s is 6 frames, and one for the wait to be seen";
    Frames(7);
    EXPECT_NEAR(glm::distance(chase.TargetPosition(), b.transform().position()), 0, 0.5f) << "and heads where it goes";
}

// The second behaviour hangs under the same bot, so both chases are judged against one position.
// The dead car must not be a target, and the point falls back to the bot's own place, which leaves
// it nowhere to go.
TEST_F(BotBehavioursTest, WithOnlyTheBotAliveBothChasesTargetItsOwnPosition) {
    auto& nearest = Bot<bots::ChaseNearestEnemyBehaviour>({3, 0, -2});
    GameObject& holder = Child(bot->gameObject(), "Random");
    holder.SetActive(false);
    auto& random = holder.AddComponent<bots::ChaseRandomBehaviour>();
    Activate(holder);
    BotView& other = Other("Other", {8, 0, 0});
    Kill(other);

    nearest.Activate();
    random.Activate();
    Frames();
    for (auto* chase : std::vector<bots::BotMoveTargetBehaviour*>{&nearest, &random}) {
        EXPECT_NE(chase->Target(), &other.gameObject());
        EXPECT_NEAR(glm::distance(chase->TargetPosition(), bot->transform().position()), 0, 1e-4f);
    }
}

// With three other cars and 300 samples, an even draw gives each about 100, so the floor of 60
// tolerates chance but catches a car that is rarely picked.
TEST_F(BotBehavioursTest, ChasingAtRandomSpreadsOverTheOthersAndNeverTheBot) {
    engine::core::Random::Seed(11);
    auto& chase = Bot<bots::ChaseRandomBehaviour>();
    std::vector<BotView*> others = {&Other("A", {5, 0, 0}), &Other("B", {-5, 0, 0}), &Other("C", {0, 0, 5})};
    chase.Activate();
    std::map<engine::scene::GameObject*, int> picks;
    for (int i = 0; i < 300; ++i) {
        Frames(6);  // one retarget each 0.1 s
        picks[chase.Target()]++;
    }
    // This must come before any lookup with square brackets on the bot's key, because such a
    // lookup would insert an entry and make the count 1.
    EXPECT_EQ(picks.count(&bot->gameObject()), 0u);
    for (BotView* car : others) EXPECT_GT(picks[&car->gameObject()], 60) << car->gameObject().name();
}

// The bystander is 1.41 units from the bot and the player over 9, so a chase that simply took the
// nearest car would fail here.
TEST_F(BotBehavioursTest, ChasingThePlayerHeadsForThePlayersCar) {
    auto& chase = Bot<bots::ChasePlayerBehaviour>();
    Other("Bystander", {1, 0, 1});
    PlayerView& player = PlaceCar<PlayerView>("Player", {-6, 0, 7});
    chase.Activate();
    EXPECT_EQ(chase.TargetPosition(), glm::vec3(-6, 0, 7));
    player.transform().SetPosition({2, 0, -9});
    Frames(7);
    EXPECT_EQ(chase.TargetPosition(), glm::vec3(2, 0, -9));
}

TEST_F(BotBehavioursTest, RandomPointsFillTheArenasDiscEvenly) {
    engine::core::Random::Seed(5);
    SetArenaRadius(8);
    auto& wander = Bot<bots::RandomPointMoveBehaviour>();
    wander.Activate();
    int inner = 0, samples = 400;
    for (int i = 0; i < samples; ++i) {
        Frames(6);
        glm::vec3 point = wander.TargetPosition();
        ASSERT_EQ(point.y, 0);
        ASSERT_LE(glm::length(point), 8.0001f);
        if (glm::length(point) < 4) ++inner;
    }
    // A quarter of the disc's area lies within half its radius.
    EXPECT_NEAR(static_cast<float>(inner) / samples, 0.25f, 0.07f);
}

// One layout of cars around the bot and the threats whose pushes should show in the result. An
// empty fledFrom means the flee point is the bot's own position.
struct FleeCase {
    const char* name;
    int amount;  // 0: flee from every other car
    std::vector<glm::vec3> others;
    std::vector<int> fledFrom;  // indices into others
};
// GoogleTest finds this by argument type and uses it to print the parameter, so it has to stay in
// the same namespace as FleeCase.
void PrintTo(const FleeCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface rather than TestWithParam because the fixture already brings the
// GoogleTest base class, and a second one would make it ambiguous.
class FleeTest : public BotBehavioursTest, public ::testing::WithParamInterface<FleeCase> {};

// Each threat adds a push of 10 units whatever its distance, and height is ignored. For FromAll,
// seen from (1, 2), the unit pushes are (0, -1), (1, 0) and about (-0.75, -0.66). They sum to
// (0.25, -1.66), so the flee point is near (3.5, 0, -14.6).
TEST_P(FleeTest, TheFleePointLiesTenUnitsPerThreatAwayFromThem) {
    const auto& c = GetParam();
    glm::vec3 own(1, 0, 2);
    bots::BotMoveBehaviour* flee = nullptr;
    if (c.amount > 0) {
        auto& top = Bot<bots::RunFromTopNearestBehavior>(own);
        // Set before Activate, because the target is read right after activation with no frame in
        // between.
        top.amount = c.amount;
        flee = &top;
    } else {
        flee = &Bot<bots::RunFromNearestBehavior>(own);
    }
    for (std::size_t i = 0; i < c.others.size(); ++i) Other("Car" + std::to_string(i), c.others[i]);
    flee->Activate();

    glm::vec2 away(0);
    for (int i : c.fledFrom) away += glm::normalize(glm::vec2(own.x, own.z) - glm::vec2(c.others[i].x, c.others[i].z));
    glm::vec3 expected(own.x + 10 * away.x, 0, own.z + 10 * away.y);
    EXPECT_NEAR(glm::distance(flee->TargetPosition(), expected), 0, 1e-3f);
}

// From the bot at (1, 0, 2) the three cars of the nearest cases lie 7, 2 and about 13.5 units
// away, hence the order 1, then 0. In the symmetric pair the pushes +x and -x cancel, and in the
// tie both cars are 3 units off, so the first listed counts.
INSTANTIATE_TEST_SUITE_P(Surroundings, FleeTest,
                         ::testing::Values(FleeCase{"NobodyElse", 0, {}, {}},
                                           FleeCase{"SymmetricPairCancels", 0, {{-3, 0, 2}, {5, 0, 2}}, {}},
                                           FleeCase{"FromAll", 0, {{1, 0, 6}, {-4, 0, 2}, {9, 5, 9}}, {0, 1, 2}},
                                           FleeCase{"FromTheNearest", 1, {{1, 0, 9}, {3, 0, 2}, {-8, 0, -8}}, {1}},
                                           FleeCase{
                                               "FromTheTwoNearest", 2, {{1, 0, 9}, {3, 0, 2}, {-8, 0, -8}}, {1, 0}},
                                           FleeCase{"TiesInListOrder", 1, {{1, 0, 5}, {1, 0, -1}}, {0}},
                                           FleeCase{"MoreThanThereAre", 5, {{1, 0, 9}, {3, 0, 2}}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve frames are twice the retarget interval, so a behaviour still running would have moved its
// target to the player's new place.
TEST_F(BotBehavioursTest, ADisabledBehaviourStopsUpdatingItsTarget) {
    auto& chase = Bot<bots::ChasePlayerBehaviour>();
    PlayerView& player = PlaceCar<PlayerView>("Player", {4, 0, 4});
    chase.Activate();
    chase.Disable();
    player.transform().SetPosition({-4, 0, -4});
    Frames(12);
    EXPECT_EQ(chase.TargetPosition(), glm::vec3(4, 0, 4));
}

}  // namespace
}  // namespace gb::driving::test
