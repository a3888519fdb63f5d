/*
 * Runs two headless engines side by side in one process and checks that worker threads, ticked
 * containers, scene objects and tweens stay with the engine they were made for. Those tests set
 * something up in the first engine, then use the second and see that neither affects the other.
 * The last test closes an engine while an HTTP request is still open and checks that the task ends
 * as canceled without its continuation running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/di/Container.h"
#include "engine/di/Containers.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"

namespace gb::engine::app {
namespace {
using namespace std::chrono_literals;
using test::HeadlessEngine;
using test::LocalHttpServer;

TEST(EngineServicesTest, TwoEnginesInOneProcessHaveTheirOwnWorkerThreads) {
    HeadlessEngine first;
    HeadlessEngine second;
    ASSERT_NE(&first.engine->threadPool(), &second.engine->threadPool());

    // A job holding every worker of one engine does not hold up the other's.
    std::atomic<bool> release = false;
    std::atomic<int> held = 0;
    for (int i = 0; i < 2; ++i)
        first.engine->threadPool().Enqueue([&] {
            ++held;
            while (!release) std::this_thread::sleep_for(1ms);
        });
    std::atomic<bool> ran = false;
    second.engine->threadPool().Enqueue([&] { ran = true; });
    // Waits for at most about five seconds and stops as soon as the job has run, so a shared pool
    // shows up as a failed check instead of a hang.
    for (int i = 0; i < 5000 && !ran; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(ran);
    // The holding jobs loop until they see this flag; nothing else ends them.
    release = true;
}

// Counts the frames it is ticked in.
struct TickCounter : di::ITickable {
    using Interfaces = di::Interfaces<di::ITickable>;
    int ticks = 0;
    void Tick() override { ++ticks; }
};

// A component type used nowhere else here, so a search by type can match only the one object the
// test gives it to.
struct Marker : scene::Behaviour {};

TEST(EngineServicesTest, TwoEnginesInOneProcessTickOnlyTheirOwnContainers) {
    HeadlessEngine first;
    HeadlessEngine second;
    auto& firstContainers = di::Containers::Of(first.world());
    ASSERT_NE(&firstContainers, &di::Containers::Of(second.world()));
    di::Container container(firstContainers);
    // AsSingle makes the instance resolved below the same one that the engine ticks, which is why
    // its count can be read from the test. The binding has to be in place before Start.
    container.BindInterfacesAndSelfTo<TickCounter>().AsSingle();
    container.Start();
    auto& counter = container.Resolve<TickCounter>();

    // The other engine steps first, while the count must still be 0. Stepping the owner twice then
    // has to give exactly 2, one tick per frame.
    second.Step(3);
    EXPECT_EQ(counter.ticks, 0) << "the other engine ticked this engine's container";
    first.Step(2);
    EXPECT_EQ(counter.ticks, 2);
    EXPECT_EQ(&container.world(), &first.world());
}

TEST(EngineServicesTest, TwoEnginesInOneProcessFindOnlyTheirOwnObjects) {
    HeadlessEngine first;
    HeadlessEngine second;
    scene::GameObject& object = first.world().CreateGameObject("Mine");
    Marker& marker = object.AddComponent<Marker>();

    EXPECT_EQ(first.world().FindObjectOfType<Marker>(), &marker);
    EXPECT_EQ(second.world().FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(&object.world(), &first.world());
    EXPECT_EQ(&Engine::Of(object), first.engine.get());
    EXPECT_EQ(&Engine::Of(second.world()), second.engine.get());
}

TEST(EngineServicesTest, TwoEnginesInOneProcessPlayOnlyTheirOwnTweens) {
    HeadlessEngine first;
    HeadlessEngine second;
    scene::Transform& moving = first.world().CreateGameObject("Moving").transform();
    // With linear easing, half the time covers half the distance: 30 steps are half of the
    // one-second tween, so x reaches 3 of 6. The delayed call is due at 0.1 seconds, well within
    // the same steps.
    tween::Tweens::LocalMoveX(moving, 6, 1).SetEase(tween::Ease::Linear);
    bool called = false;
    tween::Tweens::DelayedCall(tween::TweenManager::Of(*first.engine), 0.1f, [&] { called = true; });

    ASSERT_NE(&tween::TweenManager::Of(*first.engine), &tween::TweenManager::Of(*second.engine));
    EXPECT_TRUE(tween::Tweens::IsTweening(&moving));
    EXPECT_EQ(tween::TweenManager::Of(*second.engine).activeCount(), 0u);
    second.Step(30);
    EXPECT_FLOAT_EQ(moving.localPosition().x, 0) << "the other engine played this engine's tween";
    EXPECT_FALSE(called);
    first.Step(30);
    EXPECT_NEAR(moving.localPosition().x, 3, 1e-3);
    EXPECT_TRUE(called);
}

TEST(EngineServicesTest, QuittingGivesUpAFetchInFlightAndIgnoresItsAnswer) {
    LocalHttpServer server;
    // The server holds its answer for a minute and the client is just as patient, so neither ends
    // the fetch during the test; only closing the engine does.
    server.Set("/config", {200, R"({"late": "1"})", "application/json", 60s});
    net::HttpRequestOptions patient;
    patient.timeoutMilliseconds = 60000;

    bool answered = false;
    // Declared outside the engine's scope so that the task can still be examined after the engine
    // is gone.
    std::optional<async::Task<net::HttpResponse>> fetch;
    {
        HeadlessEngine game;
        fetch = net::HttpClient::GetAsync(game.engine->threadPool(), server.Url("/config"), patient);
        fetch->ContinueWith([&] { answered = true; });
        // Waits until the server has seen the request. Closing the engine earlier could cancel a
        // fetch that was never sent, which is a different case.
        for (int i = 0; i < 5000 && server.requests() == 0; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(server.requests(), 1) << "the fetch never reached the server";
        game.Step(3);
    }  // the engine closes while the server still holds the answer

    ASSERT_TRUE(fetch->IsCompleted());
    EXPECT_EQ(fetch->Result().error, net::HttpClient::kCanceled);
    // A continuation of a task completed off the main thread is posted to the main thread's queue,
    // so the queue is run once more to show that none was left there.
    async::MainThread::RunPending();
    EXPECT_FALSE(answered) << "the given-up fetch reached the game after it closed";
}

}  // namespace
}  // namespace gb::engine::app
