#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace gb::analytics::test {
namespace {

using gb::test::GameProcess;
using Lines = std::vector<std::string>;

struct Session {
    GameProcess::Outcome Run(Lines arguments) {
        for (std::string option : {"--dump-state", "state.json", "--log-file", "log.txt"})
            arguments.push_back(option.ends_with(".json") || option.ends_with(".txt") ? (dir.path() / option).string()
                                                                                      : option);
        return GameProcess::Run(GB_GEARBRAWL_BIN, arguments, data(), dir.path() / "output.txt");
    }
    std::filesystem::path data() const { return dir.path() / "data"; }
    nlohmann::json State() const { return nlohmann::json::parse(GameProcess::ReadFile(dir.path() / "state.json")); }
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        for (auto& line : GameProcess::ReadLines(data() / "analytics" / "events.jsonl"))
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    gb::test::TempDir dir;
};

Lines TaggedNames(const std::vector<nlohmann::json>& events) {
    Lines names;
    for (auto& event : events)
        names.push_back(event["tag"].get<std::string>() + " " + event["event"].get<std::string>());
    return names;
}

TEST(AnalyticsSessionTest, ALevelPlayedHeadlessLeavesBothRoutersEventsInTheEventLog) {
    Session session;
    const auto outcome = session.Run({"--headless", "--frames", "600", "--debug-action", "Start level@1",
                                      "--debug-action", "Level complete", "--debug-action", "Next"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    const auto events = session.Events();
    EXPECT_EQ(TaggedNames(events), (Lines{"firebase LevelStarted", "firebase level_start", "appmetrica level_start",
                                          "firebase LevelEnded", "firebase level_finish", "appmetrica level_finish"}));
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1]["parameters"]["level_number"], 1);
    EXPECT_EQ(events[1]["parameters"]["level_name"], "Tutorial_1");
    EXPECT_EQ(events[1]["parameters"]["level_type"], "normal");
    EXPECT_EQ(events[3]["parameters"]["result"], "win");
    EXPECT_GT(events[3]["parameters"]["playTime"].get<double>(), 0.0);
    EXPECT_EQ(events[4]["parameters"]["continue"], 0);
    EXPECT_TRUE(events[4]["parameters"].contains("progress"));
    // Nothing the player's device holds privately travels with the events.
    for (auto& line : GameProcess::ReadLines(session.data() / "analytics" / "events.jsonl"))
        EXPECT_EQ(line.find(session.data().string()), std::string::npos) << line;

    const auto state = session.State();
    EXPECT_EQ(state["analytics"]["platforms"],
              nlohmann::json::array({"EventStorePlatform", "DebugLogAnalyticsPlatform"}));
    EXPECT_EQ(state["analytics"]["sent"], 6);
    EXPECT_EQ(state["analytics"]["queued"], 0);
    EXPECT_EQ(state["errors"], 0);
}

TEST(AnalyticsSessionTest, TheCommandLinesCollectorReceivesTheSessionsEvents) {
    gb::test::LocalHttpServer collector;
    collector.Set("/events", {});
    Session session;
    const auto outcome = session.Run({"--headless", "--frames", "300", "--analytics-url", collector.Url("/events"),
                                      "--debug-action", "Start level@1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // What did not go out before the quit waits in the queue for the next session.
    std::size_t uploaded = 0;
    for (auto& body : collector.posted()) uploaded += nlohmann::json::parse(body).size();
    const auto queued = GameProcess::ReadLines(session.data() / "analytics" / "upload_queue.jsonl").size();
    EXPECT_GE(uploaded + queued, 3u);  // an upload cut short by the quit is sent again
    EXPECT_EQ(session.State()["analytics"]["sent"], 3);
}

TEST(AnalyticsSessionTest, AnUnusableCollectorAddressIsAUsageError) {
    Session session;
    const auto outcome = session.Run({"--headless", "--analytics-url", "ftp://example"});
    EXPECT_EQ(outcome.exitCode, 2);
}

TEST(AnalyticsSessionTest, APhoneBuildConnectsEveryPlatformAndWarnsAboutTheirMissingSetUp) {
    Session session;
    const auto outcome = session.Run({"--headless", "--frames", "120", "--build", "release", "--platform", "android"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto state = session.State();
    EXPECT_EQ(state["analytics"]["platforms"],
              nlohmann::json::array({"EventStorePlatform", "YandexMetricaAnalyticsPlatform", "AppsFlyerPlatform",
                                     "FacebookPlatform", "FirebaseAnalyticsPlatform"}));
    const auto log = GameProcess::ReadFile(session.dir.path() / "log.txt");
    for (const char* warning : {"W AppsFlyer settings is missing. Appsflyer will not work properly",
                                "W Facebook app id is missing. Facebook will not work properly",
                                "W Firebase configuration file is missing. Firebase will not work properly"})
        EXPECT_NE(log.find(warning), std::string::npos) << warning;
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
}  // namespace gb::analytics::test
