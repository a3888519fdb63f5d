// One physics step of a swarm's steering at 25, 100 and 400 minions, as the group runs it: the
// swarm's positions and its car's into the neighbour grid, then every agent's weighted
// behaviours (seek toward the car, cohesion, separation, wander) with the shipped Stand setting.
// The swarm starts spread at one density and gathers on its car as it does in a battle; an
// agent's work follows the neighbours within its reach, so the cost per minion stays flat only
// while that count does, and neighbours_per_minion (at the last step) shows how crowded the
// swarm stood. Reports heap allocations per step (goal 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/combat/Entity.h"
#include "game/damagers/IDamagerOwner.h"
#include "game/minions/Agent.h"
#include "game/minions/BoidsSettings.h"
#include "game/minions/CohesionBehaviour.h"
#include "game/minions/NeighbourGrid.h"
#include "game/minions/SeparationBehaviour.h"
#include "game/minions/WanderBehaviour.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;

// The swarm's car, standing at the origin: where it stands is all the swarm asks of it.
class StandingCar : public engine::scene::Behaviour, public damagers::IDamagerOwner {
public:
    combat::Entity& Entity() const override { return *entity; }
    bool IsPlayer() const override { return false; }

    combat::Entity* entity = nullptr;
};

StandingCar& MakeCar(engine::scene::World& world) {
    auto& go = world.CreateGameObject("Car");
    auto& car = go.AddComponent<StandingCar>();
    car.entity = &go.AddComponent<combat::Entity>();
    return car;
}

minions::Agent& MakeMinion(engine::scene::World& world, glm::vec2 at, const StandingCar& car) {
    auto& go = world.CreateGameObject("Minion");
    go.SetActive(false);
    go.transform().SetPosition({at.x, 0, at.y});
    auto& seek = go.AddComponent<minions::SeekBehaviour>();
    seek.SetTarget(&car);
    go.AddComponent<minions::CohesionBehaviour>().seek = &seek;
    go.AddComponent<minions::SeparationBehaviour>();
    go.AddComponent<minions::WanderBehaviour>().seek = &seek;
    auto& agent = go.AddComponent<minions::Agent>();
    go.SetActive(true);
    return agent;
}

void BM_SwarmStep(benchmark::State& state) {
    test::HeadlessEngine host;
    host.world().CreateScene("Bench");
    engine::core::Random::Seed(1);
    const auto settings = engine::scene::Resources::Load<minions::BoidsSettings>("Settings/BoidsSettings");
    const minions::BoidsSetting& stand = settings->GetSettings(minions::GroupStateType::Stand);
    const auto count = static_cast<int>(state.range(0));
    const float spread = 1.5f * std::sqrt(static_cast<float>(count));  // one minion in about 3 x 3 units
    const StandingCar& car = MakeCar(host.world());
    std::vector<minions::Agent*> agents;
    for (int i = 0; i < count; ++i) {
        agents.push_back(&MakeMinion(
            host.world(), {engine::core::Random::Range(-spread, spread), engine::core::Random::Range(-spread, spread)},
            car));
        agents.back()->ApplySettings(stand);
    }
    std::vector<glm::vec2> positions;
    minions::NeighbourGrid grid;
    auto step = [&] {
        positions.clear();
        for (const minions::Agent* agent : agents) positions.push_back(agent->Position());
        positions.push_back({0, 0});
        grid.Build(positions, std::max(stand.cohesionRadius, stand.separationDistance));
        for (minions::Agent* agent : agents) agent->SetTargetsPositions(grid);
        for (minions::Agent* agent : agents) agent->Step(engine::core::Clock::kFixedDeltaTime);
    };
    for (int i = 0; i < 500; ++i) step();  // ten seconds: gathered on the car, every buffer grown
    long allocations = 0;
    for (auto _ : state) {
        test::AllocationCounter counter;
        step();
        allocations += counter.count();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // How crowded the swarm was at its last step (the car counts as a neighbour): the cost per
    // minion follows its neighbours.
    const float radius = stand.cohesionRadius;
    const std::span<const glm::vec2> at = grid.positions();
    long neighbours = 0;
    for (std::size_t i = 0; i + 1 < at.size(); ++i)  // the last is the car
        grid.ForEachNear(at[i], radius, [&](glm::vec2, float squaredDistance) {
            neighbours += squaredDistance <= radius * radius ? 1 : 0;
        });
    state.counters["neighbours_per_minion"] = static_cast<double>(neighbours - count) / count;  // not itself
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwarmStep)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
