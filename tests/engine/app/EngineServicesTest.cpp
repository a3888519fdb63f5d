#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/net/HttpClient.h"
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
    for (int i = 0; i < 5000 && !ran; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(ran);
    release = true;
}

TEST(EngineServicesTest, QuittingGivesUpAFetchInFlightAndIgnoresItsAnswer) {
    LocalHttpServer server;
    server.Set("/config", {200, R"({"late": "1"})", "application/json", 60s});
    net::HttpRequestOptions patient;
    patient.timeoutMilliseconds = 60000;

    bool answered = false;
    std::optional<async::Task<net::HttpResponse>> fetch;
    {
        HeadlessEngine game;
        fetch = net::HttpClient::GetAsync(game.engine->threadPool(), server.Url("/config"), patient);
        fetch->ContinueWith([&] { answered = true; });
        for (int i = 0; i < 5000 && server.requests() == 0; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(server.requests(), 1) << "the fetch never reached the server";
        game.Step(3);
    }  // the engine closes while the server still holds the answer

    ASSERT_TRUE(fetch->IsCompleted());
    EXPECT_EQ(fetch->Result().error, net::HttpClient::kCanceled);
    async::MainThread::RunPending();
    EXPECT_FALSE(answered) << "the given-up fetch reached the game after it closed";
}

}  // namespace
}  // namespace gb::engine::app
