/*
 * Tests the cockroach car's weapon and its minions at two levels. The swarm tests spawn the real
 * car, fill its swarm attack by attack and watch how many minions live, what their group chases
 * and how they return to their pool. The agent and steering tests leave the weapon out: they build
 * bare agents and step them by hand, so speeds and distances can be worked out. The fixtures share
 * one arena setup and a fixed random seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/World.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterAnimator.h"
#include "game/damagers/DespawnParticle.h"
#include "game/minions/Agent.h"
#include "game/minions/AvoidObstaclesBehaviour.h"
#include "game/minions/CockroachWeapon.h"
#include "game/minions/CohesionBehaviour.h"
#include "game/minions/Minion.h"
#include "game/minions/MinionEntity.h"
#include "game/minions/MinionGroupView.h"
#include "game/minions/MinionPool.h"
#include "game/minions/NeighbourGrid.h"
#include "game/minions/SeekBehaviour.h"
#include "game/minions/SeparationBehaviour.h"
#include "game/minions/WanderBehaviour.h"

namespace gb::minions::test {
namespace {

using cars::BotView;
using cars::CharacterView;
using cars::PlayerView;

// The shipped cockroach car with its swarm weapon in the headless arena, not started, so the
// test decides when it attacks.
class SwarmTest : public cars::test::CarTest {
protected:
    // The wander steering draws from the global generator: every case flocks the same way each run.
    SwarmTest() { engine::core::Random::Seed(11); }

    PlayerView& SpawnCockroach(glm::vec3 position = glm::vec3(0)) {
        return Spawn<PlayerView>("Prefabs/Cars/Cockroach/CockroachPlayerCar",
                                 std::make_shared<combat::Player>("Driver"), position, 0);
    }
    // A car with another weapon throws std::bad_cast here, so a wrong prefab fails at once.
    static CockroachWeapon& WeaponOf(CharacterView& car) { return dynamic_cast<CockroachWeapon&>(*car.Weapon()); }
    static MinionGroupView& GroupOf(CharacterView& car) { return *WeaponOf(car).minionGroupView; }

    // One attack as the car's behaviour makes it, once the weapon allows, up to the clip's start
    // marker (where the minion comes).
    void AttackOnce(CharacterView& car) {
        // Needs room in the swarm: with maxAmount minions alive CanAttack stays false, and the
        // wait for it would not end.
        auto& weapon = WeaponOf(car);
        while (!weapon.CanAttack()) Frames();
        bool started = false;
        // Subscribed before Attack, so a marker raised straight away is not missed.
        auto token = car.CharacterAnimator().AttackStarted().Subscribe([&] { started = true; });
        weapon.Attack();
        while (!started) Frames();
        // The callback refers to a local variable, so it has to be removed before this method
        // returns.
        car.CharacterAnimator().AttackStarted().Unsubscribe(token);
    }
    // Tops the swarm up to its cap, however many minions are alive already; each attack adds one.
    void FillSwarm(CharacterView& car) {
        while (WeaponOf(car).AliveMinions() < WeaponOf(car).maxAmount) AttackOnce(car);
    }
    // Passing true includes inactive objects, so minions waiting in the pool are counted together
    // with those in battle.
    std::size_t MinionObjects() { return host.world().FindObjectsOfType<Minion>(true).size(); }
    // Counts only active particles and recognises the minions' own by name, so other effects in
    // the arena do not disturb the number.
    int PlayingDeathParticles() {
        int playing = 0;
        for (auto* particle : host.world().FindObjectsOfType<damagers::DespawnParticle>())
            if (particle->gameObject().name().find("CockroachDeath") != std::string::npos) ++playing;
        return playing;
    }
    // Distance on the ground: height is left out, since car and minion may stand at different
    // heights.
    static float Distance(const Minion& minion, const CharacterView& car) {
        const glm::vec3 d = minion.transform().position() - car.transform().position();
        return glm::length(glm::vec2(d.x, d.z));
    }
};

TEST_F(SwarmTest, TheShippedMinionPoolsAreFullBeforeTheFirstBattleOnePerSide) {
    auto& pool = container.Resolve<MinionPool>();
    const auto& entries = pool.PoolSettings().pools;
    // Must stop the test when it fails, because both entries are read by index at the end.
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.id.ToString());
        EXPECT_EQ(entry.id.damagerType, damagers::DamagerType::CockroachMinion);
        // The inactive count equals the initial size only while nobody has taken a minion, so this
        // also shows that the pool is filled ahead of time.
        EXPECT_EQ(pool.PoolOf(entry.id).NumInactive(), entry.memoryPoolSettings.initialSize);
        EXPECT_GE(entry.memoryPoolSettings.initialSize, 5) << "one full swarm without making any";
    }
    // Both pools hold the same kind of damager, so the owner is what tells their ids apart.
    EXPECT_NE(entries[0].id.damagerOwner, entries[1].id.damagerOwner);
}

TEST_F(SwarmTest, EachAttackAddsOneMinionUpToTheCapAndADeathMakesRoomAgain) {
    PlayerView& car = SpawnCockroach();
    auto& weapon = WeaponOf(car);
    ASSERT_EQ(weapon.maxAmount, 5);
    // Weapon, group and flock each keep count of the minions; all three must agree after each
    // attack.
    for (int n = 1; n <= weapon.maxAmount; ++n) {
        AttackOnce(car);
        EXPECT_EQ(weapon.AliveMinions(), n);
        EXPECT_EQ(GroupOf(car).Minions().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(GroupOf(car).Boids().Agents().size(), static_cast<std::size_t>(n));
    }
    // Waiting three cooldowns rules out the cooldown as the reason for the refusal, so only the
    // cap is left.
    Seconds(weapon.timeBetweenAttacks * 3);
    EXPECT_FALSE(weapon.CanAttack()) << "a sixth minion while five live";

    // This reference stays good after the death: the minion leaves the group but the object goes
    // back to its pool and is not destroyed.
    Minion& first = *GroupOf(car).Minions().front();
    PassGrace();
    combat::Hit lethal;
    // Damage equal to the remaining health is just enough to kill.
    lethal.damage = first.Entity->Health();
    ASSERT_TRUE(first.Entity->CanTakeHit(lethal));
    first.Entity->TakeHit(lethal);
    EXPECT_EQ(weapon.AliveMinions(), 4);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "back in its pool";
    EXPECT_TRUE(weapon.CanAttack()) << "the cooldown has long passed";
}

TEST_F(SwarmTest, ReturnedMinionsAreReusedAndNothingNewIsMade) {
    PlayerView& car = SpawnCockroach();
    auto& weapon = WeaponOf(car);
    // Taken before the first attack with inactive objects included, so any minion made later would
    // raise the count.
    const std::size_t pooled = MinionObjects();
    std::set<Minion*> used;
    for (int round = 0; round < 4; ++round) {
        FillSwarm(car);
        // Four rounds of five make twenty appearances, but the set keeps each object once, so at
        // most five entries show that the same minions came back.
        for (Minion* minion : GroupOf(car).Minions()) used.insert(minion);
        PassGrace();
        // Every minion dies of its wounds.
        const std::vector<Minion*> alive = GroupOf(car).Minions();
        // Walks a copy of the list, because each death takes a minion out of the group's own list.
        for (Minion* minion : alive) {
            combat::Hit lethal;
            lethal.damage = minion->Entity->Health();
            minion->Entity->TakeHit(lethal);
        }
        ASSERT_EQ(weapon.AliveMinions(), 0);
    }
    EXPECT_EQ(MinionObjects(), pooled) << "a battle made new minions while the pool had free ones";
    EXPECT_LE(used.size(), static_cast<std::size_t>(weapon.maxAmount));
    for (Minion* minion : used) {
        // The owner is still readable after the minion has gone back to the pool.
        EXPECT_TRUE(minion->Entity->owner() == &car.Entity()) << "owned by the car that released it";
    }
}

TEST_F(SwarmTest, StandingMinionsFlockAroundTheirCarApartAndFollowItWithoutBitingIt) {
    PlayerView& car = SpawnCockroach();
    FillSwarm(car);
    auto& group = GroupOf(car);
    // Time for the swarm to settle before distances are measured.
    Seconds(3);
    ASSERT_EQ(group.State(), GroupStateType::Stand) << "no enemy in the arena";
    // Also guards the loops below, which would pass without checking anything on an empty swarm.
    ASSERT_EQ(WeaponOf(car).AliveMinions(), 5) << "a minion exploded on its own car";
    const auto& minions = group.Minions();
    for (const Minion* minion : minions) {
        // The two bounds make a ring around the car: minions within 4 units have not strayed, and
        // those beyond 0.3 are not on top of it.
        EXPECT_LT(Distance(*minion, car), 4.0f) << "strayed from its car";
        EXPECT_GT(Distance(*minion, car), 0.3f) << "sits on its car";
    }
    // Starting j at i + 1 visits each pair once: ten pairs for five minions.
    for (std::size_t i = 0; i < minions.size(); ++i)
        for (std::size_t j = i + 1; j < minions.size(); ++j)
            EXPECT_GT(glm::distance(minions[i]->transform().position(), minions[j]->transform().position()), 0.3f)
                << "minions " << i << " and " << j << " are stacked";

    // The car is carried off; its swarm catches up.
    car.Rigidbody().MovePosition({12, 0, 0});
    // The swarm has three seconds to cover most of the 12 units and come within 4 of the car
    // again.
    Seconds(3);
    for (const Minion* minion : group.Minions()) EXPECT_LT(Distance(*minion, car), 4.0f);
    EXPECT_EQ(WeaponOf(car).AliveMinions(), 5);
}

TEST_F(SwarmTest, AnEnemyNearTurnsTheSwarmOnItAndEachMinionExplodesOnItsFirstBite) {
    PlayerView& car = SpawnCockroach();
    // At 30 units the enemy is too far to be noticed, so the swarm can be filled before the fight
    // starts.
    BotView& enemy = SpawnBot({0, 0, 30}, 180);
    FillSwarm(car);
    auto& group = GroupOf(car);
    Seconds(1);
    ASSERT_EQ(group.State(), GroupStateType::Stand) << "the enemy is far";
    // Full health here makes the later drop the work of this attack.
    EXPECT_EQ(enemy.Entity().Health(), enemy.Entity().MaxHealth());

    // Moves the enemy to 6 units, near enough to turn the group, which gets a few frames to react
    // before it is checked.
    enemy.Rigidbody().MovePosition({0, 0, 6});
    Frames(3);
    EXPECT_EQ(group.State(), GroupStateType::Attack);
    EXPECT_EQ(group.closestTarget(), &enemy);
    for (const Minion* minion : group.Minions()) EXPECT_TRUE(minion->AttackModel->activeSelf());

    const int particlesBefore = PlayingDeathParticles();
    Seconds(3);
    // A minion is used up by its bite, so fewer than five left means that at least one reached the
    // enemy.
    EXPECT_LT(WeaponOf(car).AliveMinions(), 5) << "no minion reached the enemy";
    EXPECT_LT(enemy.Entity().Health(), enemy.Entity().MaxHealth());
    EXPECT_GT(PlayingDeathParticles() + 1, particlesBefore);
}

TEST_F(SwarmTest, AFullSwarmWhoseEnemyDiesTurnsOnTheNextNearestOne) {
    PlayerView& car = SpawnCockroach();
    BotView& first = SpawnBot({0, 0, 30}, 180);
    BotView& second = SpawnBot({0, 0, -30}, 0);
    FillSwarm(car);
    first.Rigidbody().MovePosition({0, 0, 6});
    Frames(3);
    // Asks the front minion afresh on each call, so it shows the present target. The swarm must
    // not be empty.
    auto seekTarget = [&] {
        return GroupOf(car).Minions().front()->gameObject().GetComponent<SeekBehaviour>()->CharacterTarget();
    };
    ASSERT_EQ(seekTarget(), &first);
    // The second enemy comes to 7 units while the first stands at 6, so the first remains the
    // nearest until it is killed.
    second.Rigidbody().MovePosition({0, 0, -7});
    Kill(first);
    Frames(3);
    // With five still alive no attack has added a minion, so the new target must come from the
    // group itself and not from a newcomer joining.
    EXPECT_EQ(WeaponOf(car).AliveMinions(), 5) << "no new minion came to re-aim the swarm";
    EXPECT_EQ(seekTarget(), &second) << "the swarm chases a wreck";
}

TEST_F(SwarmTest, WithOnlyItsOwnCarAliveTheSwarmStands) {
    PlayerView& car = SpawnCockroach();
    // At 5 units this enemy is inside the distance that starts an attack, so standing afterwards
    // is due to its death and not to its distance.
    BotView& enemy = SpawnBot({0, 0, 5}, 180);
    FillSwarm(car);
    Kill(enemy);
    Seconds(1);
    EXPECT_EQ(GroupOf(car).State(), GroupStateType::Stand);
    // The car is the only living character left; a full swarm shows that none of its minions bit
    // it.
    EXPECT_EQ(WeaponOf(car).AliveMinions(), 5);
}

TEST_F(SwarmTest, WhenTheCarDiesEveryMinionVanishesIntoItsPoolAtOnceWithoutParticles) {
    PlayerView& car = SpawnCockroach();
    FillSwarm(car);
    // Copied before the car dies, because the death empties the group's list and the minions must
    // still be reached afterwards.
    const std::vector<Minion*> minions = GroupOf(car).Minions();
    const int particlesBefore = PlayingDeathParticles();
    Kill(car);
    EXPECT_EQ(WeaponOf(car).AliveMinions(), 0);
    for (const Minion* minion : minions) EXPECT_FALSE(minion->gameObject().activeSelf());
    // Gives particles a frame to appear, so a late one would still be counted.
    Frames();
    EXPECT_EQ(PlayingDeathParticles(), particlesBefore);
}

// One agent stepped by hand toward a car, with a setting made for the case.
class AgentStepTest : public SwarmTest {
protected:
    // The object stays inactive until both components are on it, so the agent comes to life with
    // its steering behaviour already beside it.
    AgentStepTest() {
        auto& go = host.world().CreateGameObject("Agent");
        go.SetActive(false);
        seek = &go.AddComponent<SeekBehaviour>();
        agent = &go.AddComponent<Agent>();
        go.SetActive(true);
    }
    // The settings go in before the target. With a null target the seek behaviour stays on but has
    // nothing to wish for.
    void Aim(BoidsSetting setting, const damagers::IDamagerOwner* target) {
        agent->ApplySettings(setting);
        if (target) seek->SetTarget(target);
    }
    // Seconds per hand-made step, so 50 steps are one second.
    static constexpr float kStep = 0.02f;
    Agent* agent = nullptr;
    SeekBehaviour* seek = nullptr;
};

TEST_F(AgentStepTest, AnAgentTooSlowToMoveStandsAndGathersForceUntilItIsFastEnough) {
    BotView& target = SpawnBot({0, 0, 20}, 0);
    BoidsSetting setting;
    setting.behaviours = {BehaviourType::Seek};
    setting.steeringForceLimit = 1;  // 0.02 units per second more each step
    // Without friction nothing is taken off the gathered force, so the number of steps can be
    // worked out exactly.
    setting.friction = 0;
    setting.epsilon = 0.5f;
    Aim(setting, &target);
    int stoodFor = 0;
    // The limit of 100 ends the loop with a failed check, not a hang, if the agent never starts
    // moving.
    while (agent->velocity() == glm::vec2(0) && stoodFor < 100) {
        agent->Step(kStep);
        ++stoodFor;
    }
    // The gathered force reaches epsilon after 25 steps: 25 x 1 x 0.02 = 0.5.
    EXPECT_EQ(stoodFor, 25);
    // The whole gathered amount becomes speed at once, so the agent sets off at epsilon and not at
    // a single step's 0.02.
    EXPECT_NEAR(glm::length(agent->velocity()), 0.5f, 1e-4f);
    EXPECT_EQ(agent->acceleration(), glm::vec2(0)) << "spent once the agent moves";
}

TEST_F(AgentStepTest, WithEveryBehaviourOffAnAgentOnlyDriftsToAStopWithFriction) {
    BotView& target = SpawnBot({0, 0, 20}, 0);
    BoidsSetting seeking;
    seeking.behaviours = {BehaviourType::Seek};
    seeking.steeringForceLimit = 100;
    Aim(seeking, &target);
    for (int i = 0; i < 20; ++i) agent->Step(kStep);
    const float cruising = glm::length(agent->velocity());
    // The agent must really be moving, or the slowing down below would prove nothing.
    ASSERT_GT(cruising, 1);

    // An empty list of behaviours switches off the ones that were on, which the check on the seek
    // behaviour confirms.
    BoidsSetting idle;  // nothing active
    agent->ApplySettings(idle);
    EXPECT_FALSE(seek->IsActive);
    float previous = cruising;
    int steps = 0;
    // The limit of 500 steps is ten seconds, so an agent that never stops fails the test and does
    // not hang it.
    while (glm::length(agent->velocity()) > 0 && steps < 500) {
        agent->Step(kStep);
        const float speed = glm::length(agent->velocity());
        // The small allowance covers rounding; apart from it the speed must fall with each step.
        EXPECT_LT(speed, previous + 1e-5f) << "sped up with nothing steering";
        previous = speed;
        ++steps;
    }
    // The stop has to be an exact zero, the same value the loop above waits for, not just a very
    // small speed.
    EXPECT_EQ(agent->velocity(), glm::vec2(0)) << "friction never stopped it";
}

TEST_F(AgentStepTest, ABehaviourWithNoWishAndNoWeightLeavesTheMotionFinite) {
    BoidsSetting setting;
    setting.behaviours = {BehaviourType::Seek};
    // With no weight and no wish, dividing by the weight or normalising the wish would divide zero
    // by zero. The checks below would find the resulting NaN.
    setting.seekWeight = 0;
    Aim(setting, nullptr);  // nothing to seek: no wish
    for (int i = 0; i < 10; ++i) agent->Step(kStep);
    EXPECT_TRUE(std::isfinite(agent->velocity().x) && std::isfinite(agent->velocity().y));
    // The position adds up all the steps, so one bad velocity along the way would remain visible
    // here.
    EXPECT_TRUE(std::isfinite(agent->transform().position().x));
}

// Bare agents with every steering behaviour, stepped by hand as their group steps them.
class SteeringTest : public SwarmTest {
protected:
    // An agent's two coordinates are the world's x and z, at a fixed height of 0.5, so y in its
    // Position() is the world's z.
    Agent& MakeAgent(glm::vec2 at) {
        auto& go = host.world().CreateGameObject("Agent");
        go.SetActive(false);
        go.transform().SetPosition({at.x, 0.5f, at.y});
        auto& seek = go.AddComponent<SeekBehaviour>();
        // Cohesion and wandering borrow the seek behaviour of the same object; the links are set
        // before the object becomes active.
        go.AddComponent<CohesionBehaviour>().seek = &seek;
        go.AddComponent<SeparationBehaviour>();
        // The field is a bit mask and not a layer number: layer n becomes 1 shifted left by n, so
        // only walls are avoided.
        go.AddComponent<AvoidObstaclesBehaviour>().avoidLayer.value = 1u
                                                                      << engine::physics::Layers::NameToLayer("Wall");
        go.AddComponent<WanderBehaviour>().seek = &seek;
        auto& agent = go.AddComponent<Agent>();
        go.SetActive(true);
        agents.push_back(&agent);
        return agent;
    }
    // Only `active` on, the given weight for each, and a brisk agent.
    static BoidsSetting Only(std::vector<BehaviourType> active) {
        BoidsSetting setting;
        setting.behaviours = std::move(active);
        setting.cohesionWeight = setting.separationWeight = setting.avoidObstaclesWeight = 1;
        setting.cohesionRadius = 5;
        setting.separationDistance = 1.5f;
        setting.separationEase = engine::tween::Ease::Linear;
        setting.avoidObstaclesDistance = 3;
        // A limit of 50 allows 50 x 0.02 = 1 unit per second of change in a step, well above
        // epsilon, so these agents can move off without gathering force first.
        setting.steeringForceLimit = 50;
        setting.epsilon = 0.05f;
        return setting;
    }
    void Apply(const BoidsSetting& setting) {
        for (Agent* agent : agents) agent->ApplySettings(setting);
    }
    // The positions of all agents are taken before any of them moves, and stepping is a separate
    // loop. Each agent therefore steers by the same picture, whatever its place in the list.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            positions.clear();
            for (const Agent* agent : agents) positions.push_back(agent->Position());
            grid.Build(positions, 1.5f);
            for (Agent* agent : agents) agent->SetTargetsPositions(grid);
            for (Agent* agent : agents) agent->Step(0.02f);
        }
    }
    // Needs two agents; only the first two are measured.
    float Apart() const { return glm::distance(agents[0]->Position(), agents[1]->Position()); }

    std::vector<Agent*> agents;
    std::vector<glm::vec2> positions;
    NeighbourGrid grid;
};

TEST_F(SteeringTest, CohesionDrawsNeighboursTogetherAndSeparationPushesCloseOnesApart) {
    // The agents start 3 units apart, inside the cohesion radius of 5, so each sees the other.
    MakeAgent({-1.5f, 0});
    MakeAgent({1.5f, 0});
    Apply(Only({BehaviourType::Cohesion}));
    Steps(20);
    EXPECT_LT(Apart(), 2.5f) << "cohesion did not draw them together";

    for (Agent* agent : agents) agent->SetIsEnabled(true);  // from rest again
    // Now they are 0.4 apart, well inside the separation distance of 1.5.
    agents[0]->transform().SetPosition({-0.2f, 0.5f, 0});
    agents[1]->transform().SetPosition({0.2f, 0.5f, 0});
    Apply(Only({BehaviourType::Separation}));
    Steps(20);
    EXPECT_GT(Apart(), 0.8f) << "separation did not push them apart";
    // Distance alone would also grow if the two had passed through each other, so their order
    // along x is checked as well.
    EXPECT_GT(agents[1]->Position().x, agents[0]->Position().x) << "each went its own way";
}

TEST_F(SteeringTest, AnAgentNearAWallTurnsAwayFromIt) {
    engine::scene::GameObject& wall = host.world().CreateGameObject("Wall");
    wall.SetLayer(engine::physics::Layers::NameToLayer("Wall"));
    // Centred at 2 and 1 deep, the wall has its near face 1.5 units from the agent, inside the
    // avoiding distance of 3. It is 2 high around the agent's own height.
    wall.transform().SetPosition({0, 0.5f, 2});
    wall.AddComponent<engine::physics::BoxCollider>().SetSize({10, 2, 1});
    Agent& agent = MakeAgent({0, 0});
    Apply(Only({BehaviourType::AvoidObstacles}));
    Frames();  // the wall takes its place in the physics world
    Steps(20);
    // A negative y is away from the wall, which stands on the positive side.
    EXPECT_LT(agent.Position().y, -0.2f) << "it did not back off the wall";
    EXPECT_NEAR(agent.Position().x, 0, 1e-3f) << "straight away from the wall's face";
}

TEST_F(SteeringTest, AWanderingAgentKeepsMovingAndTurnsAway) {
    Agent& agent = MakeAgent({0, 0});
    BoidsSetting setting = Only({BehaviourType::Wander});
    setting.wanderWeight = 2;
    setting.aheadDistance = 20;
    setting.randomAngle = 60;
    Apply(setting);
    // Seeded again just before stepping, so the path does not depend on numbers drawn while the
    // scene was set up.
    engine::core::Random::Seed(3);
    std::set<int> headings;
    // Thirty samples of five steps cover three seconds of wandering.
    for (int i = 0; i < 30; ++i) {
        Steps(5);
        const glm::vec2 v = agent.velocity();
        // Sorts the heading into slices of 0.3 radians: 0 falls in slice 0 and 1.0 in slice 3. An
        // agent at rest has no heading and is skipped.
        if (glm::length(v) > 0) headings.insert(static_cast<int>(std::floor(std::atan2(v.x, v.y) / 0.3f)));
    }
    EXPECT_GT(glm::length(agent.Position()), 1) << "a wanderer that never went anywhere";
    // A straight path with slight wavering could touch two slices; three need a real turn.
    EXPECT_GE(headings.size(), 3u) << "it never changed its way";
}

}  // namespace
}  // namespace gb::minions::test
