/*
 * Follows mines from the pool through their jump, landing, explosion and reuse, and checks the
 * blast component by itself. The usual path is spawn, then Watch, then Fly, then stepping frames;
 * Watch has to come before the flight so that no event is missed. The events are kept as frame
 * numbers, which lets the tests compare when things happened as well as whether they did. Where
 * damage matters, PassGrace runs first, because new cars refuse hits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/attacks/SphereLocator.h"
#include "game/damagers/BananaMine.h"
#include "game/damagers/DamagerFixture.h"
#include "game/damagers/Explosion.h"
#include "game/damagers/TurtleMine.h"

namespace gb::damagers::testing {
namespace {

// SetUp starts the pools before each test body, so the tests here run with the default sizes,
// among them a single ready mine per kind and side.
class MineTest : public DamagerFixture {
protected:
    void SetUp() override { StartPools(); }

    // The default damage of 40 takes a fresh car from 100 health to 60, which the landing test
    // relies on.
    template <class M>
    M& SpawnMine(DamagerType type, cars::CharacterView& car, const glm::vec3& at, int damage = 40) {
        return dynamic_cast<M&>(minePool().Spawn(DamagerId::For(type, car.IsPlayer()), From(car, at, damage)));
    }

    // Frame numbers of the mine's arrival and explosions.
    struct Timeline {
        // Stays -1 until the mine lands. Frame numbers are not negative, so `arrived >= 0` means
        // it has arrived.
        int arrived = -1;
        std::vector<int> explosions;
    };
    // Both listeners hold the timeline by shared pointer, so it stays valid however long the mine
    // keeps them, and can still be read after the mine has dropped them. Subscribing twice to one
    // mine would count its events twice.
    std::shared_ptr<Timeline> Watch(Mine& mine) {
        auto timeline = std::make_shared<Timeline>();
        mine.OnArrive().Subscribe([this, timeline] { timeline->arrived = host.frame(); });
        mine.OnExplode().Subscribe([this, timeline](Mine&) { timeline->explosions.push_back(host.frame()); });
        return timeline;
    }
};

// Scale and range circle are checked before the flight and after landing: the mine starts at zero
// size with the circle hidden, and ends at additionalSize with it shown.
TEST_F(MineTest, JumpsToItsSpotGrowingAndShowsItsRange) {
    auto& turtle = MakeCar({0, 0, 0}, true);
    auto& mine = SpawnMine<TurtleMine>(DamagerType::TurtleMine, turtle, {0, 0, 0});
    EXPECT_EQ(mine.transform().localScale(), glm::vec3(0)) << "it starts from nothing";
    EXPECT_FALSE(mine.circle->activeSelf());
    auto timeline = Watch(mine);
    mine.Fly({0, 0, -4});
    // Five frames are few enough to catch the mine before it lands; start and target are both at
    // height 0, so a greater height proves the arc.
    host.Step(5);
    EXPECT_GT(mine.transform().position().y, 0.05f) << "in the air, on its arc";

    ASSERT_TRUE(StepUntil([&] { return timeline->arrived >= 0; }));
    EXPECT_NEAR(glm::distance(mine.transform().position(), glm::vec3(0, 0, -4)), 0, 1e-3);
    EXPECT_NEAR(mine.transform().localScale().x, mine.additionalSize, 1e-4);
    EXPECT_TRUE(mine.circle->activeSelf());
    EXPECT_TRUE(timeline->explosions.empty());
}

// The enemy stands exactly on the landing spot, so nobody has to move for the mine to go off.
TEST_F(MineTest, LandingOnAnEnemyExplodesOnTheNextFrame) {
    auto& turtle = MakeCar({0, 0, 0}, true);
    auto& enemy = MakeCar({0, 0, -4});
    // Without this the enemy could still be refusing hits when the mine lands, and its health
    // would stay at 100.
    PassGrace();
    auto& mine = SpawnMine<TurtleMine>(DamagerType::TurtleMine, turtle, {0, 0, 0});
    auto timeline = Watch(mine);
    // Health is read inside the listener, which proves that the damage is already dealt when the
    // event is raised: 100 - 40 = 60. The -1 would remain if the listener never ran.
    int healthWhenExploded = -1;
    mine.OnExplode().Subscribe([&](Mine&) { healthWhenExploded = enemy.Entity().Health(); });
    mine.Fly({0, 0, -4});

    ASSERT_TRUE(StepUntil([&] { return !timeline->explosions.empty(); }));
    EXPECT_EQ(timeline->explosions, std::vector<int>{timeline->arrived + 1});
    EXPECT_EQ(healthWhenExploded, 60) << "the blast is the strike that set it off";
    host.Step(10);
    EXPECT_EQ(timeline->explosions.size(), 1u) << "it explodes once";
    EXPECT_TRUE(mine.HasExploded());
}

// Three stages on one mine: no car at the spot, then the car that laid it, then an enemy. Only the
// last may set it off.
TEST_F(MineTest, AnEmptySpotWaitsUntilSomethingDrivesIn) {
    auto& turtle = MakeCar({0, 0, 0}, true);
    auto& mine = SpawnMine<TurtleMine>(DamagerType::TurtleMine, turtle, {0, 0, 0});
    auto timeline = Watch(mine);
    mine.Fly({0, 0, -6});
    // Long enough for the landing and a good wait after it, so the empty list means the mine is
    // idle and not still flying.
    host.Step(120);
    ASSERT_GE(timeline->arrived, 0);
    EXPECT_TRUE(timeline->explosions.empty());

    turtle.gameObject().transform().SetPosition({0, 0, -6});  // its own car does not set it off
    host.Step(30);
    EXPECT_TRUE(timeline->explosions.empty());

    // The box is one unit long, so centred at z = -6.5 it reaches from -7 to -6 and touches the
    // mine's centre. The car stays there through its grace time, and an explosion during those
    // frames counts too, since StepUntil tests first.
    auto& enemy = MakeCar({0, 0, -6.5f});
    PassGrace();
    ASSERT_TRUE(StepUntil([&] { return !timeline->explosions.empty(); }, 10));
    (void)enemy;
}

// The first half blows the mine up after three frames of flight, the second sends the same object
// through the pool and explodes it again. One timeline watches both, so its counts show which
// listeners survived.
TEST_F(MineTest, ExplodingInFlightStopsTheJumpAndDisablingDropsListeners) {
    auto& turtle = MakeCar({0, 0, 0}, true);
    auto& mine = SpawnMine<TurtleMine>(DamagerType::TurtleMine, turtle, {0, 0, 0});
    auto timeline = Watch(mine);
    mine.Fly({0, 0, -4});
    host.Step(3);
    mine.Explode();
    // The second call must do nothing: the count below stays at one.
    mine.Explode();
    // Taken right after the explosion, so any movement left over from the jump in the next 40
    // frames would show as a difference.
    const glm::vec3 where = mine.transform().position();
    host.Step(40);
    EXPECT_EQ(timeline->explosions.size(), 1u);
    EXPECT_EQ(timeline->arrived, -1) << "a mine that blew up in the air never lands";
    EXPECT_EQ(mine.transform().position(), where);

    const DamagerId key = DamagerId::For(DamagerType::TurtleMine, true);
    // Disable comes before the return and is what drops the listeners. The key must be that of the
    // pool the mine came from.
    mine.Disable();
    minePool().Despawn(key, mine);
    auto& again = SpawnMine<TurtleMine>(DamagerType::TurtleMine, turtle, {0, 0, 0});
    // This pool starts with one mine, so the one just returned is the only free one and has to
    // come back.
    ASSERT_EQ(&again, &mine) << "the same mine, reused";
    EXPECT_FALSE(again.HasExploded());
    again.Fly({0, 0, -4});
    host.Step(40);
    again.Explode();
    EXPECT_EQ(timeline->explosions.size(), 1u) << "the old listeners are gone";
    EXPECT_EQ(timeline->arrived, -1);
}

// A bot lays this one, so its key carries the bot side when the mine goes back.
TEST_F(MineTest, ABananaTurnsIntoAPeelWhenItLands) {
    auto& monkey = MakeCar({0, 0, 0}, false);
    auto& mine = SpawnMine<BananaMine>(DamagerType::BananaMine, monkey, {0, 0, 0});
    // These stay good for the reused mine too, because the pool hands back the same object with
    // the same models.
    auto& banana = mine.bananaModel->transform();
    auto& peel = mine.peelModel->transform();
    const glm::vec3 bananaSize = banana.localScale();
    EXPECT_TRUE(mine.bananaModel->activeSelf());
    EXPECT_FALSE(mine.peelModel->activeSelf());
    EXPECT_EQ(peel.localScale(), glm::vec3(0));

    auto timeline = Watch(mine);
    mine.Fly({3, 0, 3});
    ASSERT_TRUE(StepUntil([&] { return timeline->arrived >= 0; }));
    EXPECT_TRUE(mine.peelModel->activeSelf());
    // The swap goes on after landing: the peel is switched on at once, while the two sizes need
    // some frames to reach 0 and 1.
    host.Step(30);
    EXPECT_NEAR(banana.localScale().x, 0, 1e-4);
    EXPECT_NEAR(peel.localScale().x, 1, 1e-4) << "the peel grows to its own size";

    const DamagerId key = DamagerId::For(DamagerType::BananaMine, false);
    mine.Disable();
    minePool().Despawn(key, mine);
    auto& again = SpawnMine<BananaMine>(DamagerType::BananaMine, monkey, {0, 0, 0});
    ASSERT_EQ(&again, &mine);
    EXPECT_EQ(banana.localScale(), bananaSize) << "a reused banana is whole again";
    EXPECT_FALSE(mine.peelModel->activeSelf());
}

// The blast sits at the origin: one car is 1 unit away, one 8 and the bomber 10. The parts are
// joined by hand, so the test needs no mine and no pooled damager.
TEST_F(MineTest, AnExplosionStrikesOnceAndShowsItsEffect) {
    auto& bomber = MakeCar({10, 0, 0}, true);
    auto& near = MakeCar({1, 0, 0});
    auto& far = MakeCar({0, 0, 8});
    PassGrace();
    auto& blast = host.world().CreateGameObject("Blast");
    auto& locator = blast.AddComponent<attacks::SphereLocator>();
    // The layer MakeCar puts its cars on; with another mask the sphere would not find them.
    locator.mask = {engine::physics::Layers::GetMask({"Car"})};
    auto& attacker = blast.AddComponent<attacks::SimpleAttacker>();
    attacker.ApplyConfiguration(
        attacks::AttackerConfiguration(30, 0, 0, combat::DamageType::Explosion, &bomber.Entity()));
    auto& explosion = blast.AddComponent<Explosion>();
    auto& resolver = blast.AddComponent<attacks::StandardAttackResolver>();
    // Explosion reaches the attack through its resolver, which needs both an attacker and a
    // locator, so all three references are set before Explode.
    resolver.attacker = engine::scene::Ref<attacks::Attacker>(&attacker);
    resolver.locator = engine::scene::Ref<attacks::Locator>(&locator);
    explosion.resolver = engine::scene::Ref<attacks::StandardAttackResolver>(&resolver);
    explosion.explosionFx = "Prefabs/Particles/Mine";

    // Passing true counts inactive objects as well, so the hidden pooled effects are in both
    // counts and the difference is the blast's own effect.
    const std::size_t effectsBefore = host.world().FindObjectsOfType<engine::render::ParticleSystem>(true).size();
    attacks::AttackResult result = explosion.Explode();
    EXPECT_EQ(result.allHittables.size(), 2u);
    EXPECT_EQ(near.Entity().Health(), 70);
    EXPECT_EQ(far.Entity().Health(), 100);
    EXPECT_EQ(host.world().FindObjectsOfType<engine::render::ParticleSystem>(true).size(), effectsBefore + 1);

    explosion.explosionFx = "Prefabs/Particles/NoSuchBlast";
    host.Step(12);
    explosion.Explode();
    EXPECT_TRUE(host.log.ContainsPart("NoSuchBlast")) << "a missing effect is reported";
    // The second blast takes another 30 from the 70 left by the first.
    EXPECT_EQ(near.Entity().Health(), 40) << "and the blast still strikes";
}

}  // namespace
}  // namespace gb::damagers::testing
