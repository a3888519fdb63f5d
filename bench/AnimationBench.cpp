// The animation work of N driving cars per frame: each car's animator blends the shipped drive
// clips by a lean that changes every frame, and every car attacks again as soon as its attack clip
// is over. Reports heap allocations per steady frame (goal 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cars/CharacterAnimator.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;
using engine::anim::AnimationClip;
using engine::anim::ClipRef;

// A car's animated parts as the car template has them: Model/Body with a renderer, and the animator.
cars::CharacterAnimator& MakeCar(engine::scene::World& world) {
    auto& car = world.CreateGameObject("Car");
    auto& model = world.CreateGameObject("Model");
    model.transform().SetParent(&car.transform(), false);
    auto& body = world.CreateGameObject("Body");
    body.transform().SetParent(&model.transform(), false);
    body.AddComponent<engine::render::MeshRenderer>();
    auto& holder = world.CreateGameObject("Animator");
    holder.transform().SetParent(&car.transform(), false);
    holder.SetActive(false);
    auto& animator = holder.AddComponent<cars::CharacterAnimator>();
    auto clip = [&car](const char* path) { return ClipRef{AnimationClip::Load(path), &car}; };
    animator.attack.clip = clip("Animations/CarAttack");
    animator.death.clip = clip("Animations/CarDeath");
    animator.drive.clips = {{clip("Animations/CarDriveLeft"), 0},
                            {clip("Animations/CarDriveStraight"), 0.5f},
                            {clip("Animations/CarDriveRight"), 1}};
    holder.SetActive(true);
    animator.Move();
    return animator;
}

void BM_CarAnimatorsFrame(benchmark::State& state) {
    test::HeadlessEngine host;
    host.world().CreateScene("Bench");
    const bool attacking = state.range(1) != 0;
    std::vector<cars::CharacterAnimator*> animators;
    for (int64_t i = 0; i < state.range(0); ++i) animators.push_back(&MakeCar(host.world()));
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            auto& animator = *animators[i];
            animator.leanCoef01 = 0.5f + 0.5f * std::sin(0.05f * static_cast<float>(frame + i));
            if (attacking && !animator.IsPlayingOneShot()) animator.Attack();
        }
        host.Step();
    };
    for (int i = 0; i < 120; ++i) step();  // every clip bound, every buffer grown
    long allocations = 0;
    for (auto _ : state) {
        test::AllocationCounter counter;
        step();
        allocations += counter.count();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CarAnimatorsFrame)
    ->ArgNames({"cars", "attacking"})
    ->Args({5, 0})
    ->Args({12, 0})
    ->Args({12, 1})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
