/*
 * Runs the event store against a temporary folder and a local HTTP server. Added events go to a
 * log file and, when a collector is set, also to a queue file from which they are uploaded in
 * batches. The store works in the background, so the tests wait on its status counters before they
 * look at files or posted bodies. Several tests close the store in an inner scope first, then read
 * what it left on disk or open a second store on the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/EventStore.h"
#include "game/analytics/EventStorePlatform.h"
#include "support/GameProcess.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace gb::analytics::test {
namespace {

using engine::core::LogCapture;
using gb::test::GameProcess;
using gb::test::LocalHttpServer;
using Status = EventStore::Status;
using namespace std::chrono_literals;

// Long enough for any worker on a loaded machine; the waits end as soon as the condition holds.
constexpr auto kPatience = 20s;

// The sequence number is both the milliseconds added to the base time and the "seq" parameter, by
// which the tests check order and completeness. The base time is 2023-11-14T22:13:20.000Z.
EventRecord Numbered(int sequence, const std::string& tag = "firebase") {
    return {engine::serial::UtcDateTime(1'700'000'000'000 + sequence),
            tag,
            "level_start",
            {{"seq", sequence}, {"level_name", std::string("Tutorial_1")}, {"connection", true}}};
}

// Settings that retry at once, so tests never wait for a back-off.
AnalyticsCollectorSettings Collector(const std::string& url) {
    AnalyticsCollectorSettings settings;
    settings.url = url;
    settings.batchSize = 4;
    settings.retrySeconds = 0.01f;
    settings.maxRetrySeconds = 0.05f;
    // Longer than kPatience, so a request without an answer does not time out within a single
    // wait.
    settings.timeoutMilliseconds = 30000;
    return settings;
}

// A URL on which nothing listens: a server's port after the server stopped.
std::string DeadUrl() {
    // The URL is built before the local server is destroyed, so the caller receives an address
    // whose server has already gone.
    LocalHttpServer gone;
    return gone.Url("/collect");
}

// Stores created in a test body are destroyed before these members, so the temporary folder and
// the log capture outlive them.
class EventStoreTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return data.path() / EventStore::kFolder; }
    std::vector<std::string> LogLines() const { return GameProcess::ReadLines(folder() / EventStore::kLogFile); }
    std::vector<int> QueuedSequence() const {
        std::vector<int> sequence;
        for (auto& line : GameProcess::ReadLines(folder() / EventStore::kQueueFile))
            sequence.push_back(nlohmann::json::parse(line)["parameters"]["seq"]);
        return sequence;
    }
    // Joins the posted batches in the order the server lists them. largestBatch is only ever
    // raised, so the caller must set it to a starting value, normally 0.
    static std::vector<int> PostedSequence(const LocalHttpServer& server, std::size_t* largestBatch = nullptr) {
        std::vector<int> sequence;
        for (auto& body : server.posted()) {
            auto batch = nlohmann::json::parse(body);
            if (largestBatch) *largestBatch = std::max(*largestBatch, batch.size());
            for (auto& event : batch) sequence.push_back(event["parameters"]["seq"]);
        }
        return sequence;
    }

    LogCapture log;
    gb::test::TempDir data;
};

TEST_F(EventStoreTest, EveryEventBecomesOneJsonLineWithItsTagParametersAndUtcTime) {
    {
        EventStore store(data.path(), {});
        store.Add(Numbered(0));
        // Time zero, an empty tag and no parameters: the line must still contain all four members,
        // with "{}" for the parameters.
        store.Add({engine::serial::UtcDateTime(0), "", "TotalSeconds", {}});
        // Add only hands the event over; without this wait the checks could run before the lines
        // are written.
        ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.written == 2; }, kPatience));
        EXPECT_EQ(store.CurrentStatus().queued, 0u);  // no collector, nothing waits for one
    }
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    // Compared as text, so the order of the members and the three digits of milliseconds are part
    // of the format.
    EXPECT_EQ(lines[0], R"({"time":"2023-11-14T22:13:20.000Z","tag":"firebase","event":"level_start",)"
                        R"("parameters":{"seq":0,"level_name":"Tutorial_1","connection":true}})");
    EXPECT_EQ(lines[1], R"({"time":"1970-01-01T00:00:00.000Z","tag":"","event":"TotalSeconds","parameters":{}})");
    EXPECT_FALSE(std::filesystem::exists(folder() / EventStore::kQueueFile));
}

TEST_F(EventStoreTest, TheEventLogMovesAsideAtItsSizeLimit) {
    AnalyticsCollectorSettings settings;
    // A line from Numbered takes about 142 bytes with its line break, so two fit into 400 bytes
    // and three do not. Twelve events therefore pass the limit several times.
    settings.maxLogBytes = 400;
    {
        EventStore store(data.path(), settings);
        for (int i = 0; i < 12; ++i) store.Add(Numbered(i));
        ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.written == 12; }, kPatience));
    }
    EXPECT_LE(std::filesystem::file_size(folder() / EventStore::kLogFile), 400u);
    ASSERT_TRUE(std::filesystem::exists(folder() / "events.jsonl.1"));
    // The newest event must be in the current file, not in the one moved aside.
    const auto last = nlohmann::json::parse(LogLines().back());
    EXPECT_EQ(last["parameters"]["seq"], 11);
}

TEST_F(EventStoreTest, BatchesReachTheCollectorCompleteAndInOrder) {
    LocalHttpServer server;
    server.Set("/collect", {});
    EventStore store(data.path(), Collector(server.Url("/collect")));
    for (int i = 0; i < 10; ++i) store.Add(Numbered(i));
    // With batches of at most four, ten events need three posts or more, so this also covers the
    // step from one batch to the next.
    ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.uploaded == 10; }, kPatience));

    std::size_t largestBatch = 0;
    EXPECT_EQ(PostedSequence(server, &largestBatch), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_LE(largestBatch, 4u);
    EXPECT_EQ(store.CurrentStatus().queued, 0u);
    EXPECT_TRUE(QueuedSequence().empty());
}

TEST_F(EventStoreTest, WhileTheCollectorIsDownEventsWaitOnDiskAndGoOutAfterARestart) {
    const std::string dead = DeadUrl();
    {
        EventStore offline(data.path(), Collector(dead));
        for (int i = 0; i < 6; ++i) offline.Add(Numbered(i));
        // Both conditions are needed: the events could all be written before an upload was tried,
        // and two failures show that the store retries without giving events up.
        ASSERT_TRUE(offline.WaitFor([](const Status& s) { return s.written == 6 && s.failedUploads >= 2; }, kPatience));
        EXPECT_EQ(offline.CurrentStatus().queued, 6u);
    }
    EXPECT_EQ(QueuedSequence(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(log.ContainsPart("Analytics upload to the collector failed (Request failed"));

    LocalHttpServer server;
    server.Set("/collect", {});
    EventStore online(data.path(), Collector(server.Url("/collect")));
    // The second store finds events 0 to 5 in the queue file and gets 6 as a new one. It counts
    // from zero, so 7 uploads mean the six old events plus this one, and the old ones must go out
    // first.
    online.Add(Numbered(6));
    ASSERT_TRUE(online.WaitFor([](const Status& s) { return s.uploaded == 7; }, kPatience));
    EXPECT_EQ(PostedSequence(server), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(QueuedSequence().empty());
}

TEST_F(EventStoreTest, ACollectorAnswering500KeepsTheEventsUntilItAcceptsThem) {
    LocalHttpServer server;
    LocalHttpServer::Reply failing;
    failing.status = 500;
    server.Set("/collect", failing);
    EventStore store(data.path(), Collector(server.Url("/collect")));
    for (int i = 0; i < 3; ++i) store.Add(Numbered(i));
    // A second failure proves that an error status leads to another attempt and that the refused
    // events are still there for it.
    ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.failedUploads >= 2; }, kPatience));
    EXPECT_EQ(store.CurrentStatus().queued, 3u);
    EXPECT_TRUE(log.ContainsPart("Analytics upload to the collector failed (status 500): 3 events stay queued"));

    // Only the server's answer changes; nothing is called on the store, so its own retry has to
    // deliver the events.
    server.Set("/collect", {});
    ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.uploaded == 3; }, kPatience));
    EXPECT_EQ(PostedSequence(server), (std::vector<int>{0, 1, 2}));
}

TEST_F(EventStoreTest, AFullQueueDropsItsOldestEventsWithAWarning) {
    auto settings = Collector(DeadUrl());
    // Five events against a limit of three: 0 and 1 are dropped, and 2, 3 and 4 remain. The limit
    // concerns the upload queue only.
    settings.maxQueuedEvents = 3;
    {
        EventStore store(data.path(), settings);
        for (int i = 0; i < 5; ++i) store.Add(Numbered(i));
        ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.written == 5; }, kPatience));
        EXPECT_EQ(store.CurrentStatus().queued, 3u);
        EXPECT_EQ(store.CurrentStatus().dropped, 2);
    }
    EXPECT_EQ(QueuedSequence(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(LogLines().size(), 5u);  // the log keeps every event
    EXPECT_TRUE(log.ContainsPart("Analytics upload queue is full (3 events): the"));
}

TEST_F(EventStoreTest, AQueueLineCutShortByACrashIsSkippedAndTheRestUploaded) {
    // The store has not run yet, so the test creates the folder itself before it writes a queue by
    // hand.
    std::filesystem::create_directories(folder());
    {
        // The inner scope closes the stream, which puts both lines on disk before the store opens
        // the file. The second line stops in the middle of its time and has no line break.
        std::ofstream queue(folder() / EventStore::kQueueFile);
        queue << Numbered(0).ToJsonLine() << "\n"
              << R"({"time":"2024-)";
    }
    LocalHttpServer server;
    server.Set("/collect", {});
    EventStore store(data.path(), Collector(server.Url("/collect")));
    // Nothing is added here: the upload must start from the queue file alone.
    ASSERT_TRUE(store.WaitFor([](const Status& s) { return s.uploaded == 1; }, kPatience));
    EXPECT_EQ(PostedSequence(server), std::vector<int>{0});
    EXPECT_TRUE(log.ContainsPart("Analytics upload queue: 1 unreadable lines skipped"));
}

// The frames run on the virtual clock while the collector holds its answer: every frame sends
// an event, and if one waited for the upload the run could not finish before the answer.
TEST_F(EventStoreTest, AHangingCollectorNeverHoldsAFrameNorTheQuit) {
    // This test uses the engine's own data folder, not the fixture's, so folder() and the helpers
    // built on it do not apply.
    gb::test::HeadlessEngine host;
    LocalHttpServer server;
    LocalHttpServer::Reply hanging;
    hanging.delay = 1h;
    server.Set("/collect", hanging);
    auto store = std::make_shared<EventStore>(host.data.path(), Collector(server.Url("/collect")));
    auto container = std::make_unique<engine::di::Container>();
    container->Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<EventStorePlatform>(store));
    container->BindInterfacesAndSelfTo<Analytics>().AsSingle();
    auto& analytics = container->Resolve<Analytics>();

    analytics.TrackGameEvent("first");
    // Waits until the first upload is under way; otherwise the frames might run before there was a
    // hanging request to hold them up.
    ASSERT_TRUE(store->WaitFor([](const Status& s) { return s.uploading; }, kPatience));
    for (int frame = 0; frame < 120; ++frame) {
        analytics.TrackGameEvent("frame", {{"seq", frame}});
        host.Step();
    }
    EXPECT_EQ(host.frame(), 120);
    // The first event plus 120 from the frames. An event being uploaded still counts as queued,
    // because the collector has not accepted it yet.
    EXPECT_EQ(store->CurrentStatus().queued, 121u);
    EXPECT_TRUE(store->CurrentStatus().uploading);

    // Quitting leaves the upload behind; what was sent is on disk for the next session.
    store.reset();
    // The platform bound in the container shares ownership of the store, so the store can only go
    // away here, not at the reset above. The analytics reference is invalid from this point on.
    container.reset();
    EXPECT_EQ(GameProcess::ReadLines(host.data.path() / EventStore::kFolder / EventStore::kQueueFile).size(), 121u);
}

}  // namespace
}  // namespace gb::analytics::test
