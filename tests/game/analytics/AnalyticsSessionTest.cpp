/*
 * Runs the real game binary as a child process and checks what a whole session leaves behind.
 * Command-line options choose the build, the platform and the debug actions that play a level.
 * After the process has ended, the tests read the event log in its data directory, the dumped
 * state and the log file, and compare them with each other or with expected values. Local HTTP
 * servers stand in for the event collector and the remote configuration. Session ties these steps
 * together, and Run must come before any of its readers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace gb::analytics::test {
namespace {

using gb::test::GameProcess;
using Lines = std::vector<std::string>;

struct Session {
    // Only the file names get the session's directory in front; the options between them pass
    // unchanged. The argument list is taken by value, so the caller's copy is not extended.
    GameProcess::Outcome Run(Lines arguments) {
        for (std::string option : {"--dump-state", "state.json", "--log-file", "log.txt"})
            arguments.push_back(option.ends_with(".json") || option.ends_with(".txt") ? (dir.path() / option).string()
                                                                                      : option);
        return GameProcess::Run(GB_GEARBRAWL_BIN, arguments, data(), dir.path() / "output.txt");
    }
    std::filesystem::path data() const { return dir.path() / "data"; }
    // Parsing throws on a missing or broken dump, so the tests assert the exit code before they
    // call this.
    nlohmann::json State() const { return nlohmann::json::parse(GameProcess::ReadFile(dir.path() / "state.json")); }
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        for (auto& line : GameProcess::ReadLines(data() / "analytics" / "events.jsonl"))
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    gb::test::TempDir dir;
};

// Both keys must exist as strings: the events are const here, and operator[] on a const json
// cannot add a missing key.
Lines TaggedNames(const std::vector<nlohmann::json>& events) {
    Lines names;
    for (auto& event : events)
        names.push_back(event["tag"].get<std::string>() + " " + event["event"].get<std::string>());
    return names;
}

// Each end of the level gives three events: one that goes to Firebase only, and one sent twice,
// under the firebase and the appmetrica tag. That makes six, and the indexes below rely on this
// order. The sent count is also six although two platforms are connected, so it counts events and
// not deliveries.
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
    // A posted body may carry several events, so sizes are summed and not bodies. With two events
    // posted and one still queued the sum is 3. A batch that arrived but was not yet taken off the
    // queue counts twice, hence at least 3, while the sent count is exact.
    for (auto& body : collector.posted()) uploaded += nlohmann::json::parse(body).size();
    const auto queued = GameProcess::ReadLines(session.data() / "analytics" / "upload_queue.jsonl").size();
    EXPECT_GE(uploaded + queued, 3u);  // an upload cut short by the quit is sent again
    EXPECT_EQ(session.State()["analytics"]["sent"], 3);
}

// Only the exit code is checked, because a run refused for its arguments need not leave a state
// dump.
TEST(AnalyticsSessionTest, AnUnusableCollectorAddressIsAUsageError) {
    Session session;
    const auto outcome = session.Run({"--headless", "--analytics-url", "ftp://example"});
    EXPECT_EQ(outcome.exitCode, 2);
}

// The release build has no debug log platform, and the four phone platforms are listed even
// without their set-up. The leading W and E in the log lines mark the level: the three warnings do
// not add to the dump's error count.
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
    // The ad network's missing set-up is the one error: the game runs on without ads.
    EXPECT_NE(log.find("E AppLovin Max settings is missing. AppLovin Max will not work properly"), std::string::npos);
    EXPECT_EQ(state["errors"], 1);
    EXPECT_EQ(state["ads"]["provider"], "ApplovinMaxAdProvider");
}

// A battle fought to its end by the cars themselves: the routers report the cars and the ranking
// the battle really produced.
TEST(AnalyticsSessionTest, APlayedBattlesEventsCarryItsRealCarsAndRanking) {
    Session session;
    const auto outcome =
        session.Run({"--headless", "--frames", "7200", "--seed", "7", "--debug-action", "Start level@1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto state = session.State();
    const auto& battle = state["battle"];
    // The frame budget must be enough for the battle to finish; if it is not, the test stops here,
    // before it reads a ranking that is not final.
    ASSERT_EQ(battle["state"], "over") << battle.dump(1);
    ASSERT_EQ(battle["cars"].size(), 4u);
    // The player's car is the last of the four, and the first three are joined in list order: cars
    // A, B, C and D give the enemy text A_B_C and the player D.
    const std::string playerCar = battle["cars"][3]["type"];
    const std::string enemyCars = battle["cars"][0]["type"].get<std::string>() + "_" +
                                  battle["cars"][1]["type"].get<std::string>() + "_" +
                                  battle["cars"][2]["type"].get<std::string>();
    const int place = battle["playerPlace"];

    // A long session also reports its frame times; the level's events are the rest.
    std::vector<nlohmann::json> events;
    for (auto& event : session.Events())
        if (event["event"] != "FPS") events.push_back(event);
    ASSERT_EQ(TaggedNames(events), (Lines{"firebase LevelStarted", "firebase level_start", "appmetrica level_start",
                                          "firebase LevelEnded", "firebase level_finish", "appmetrica level_finish"}));
    EXPECT_EQ(events[0]["parameters"]["playerCar"], playerCar);
    EXPECT_EQ(events[0]["parameters"]["enemyCars"], enemyCars);
    EXPECT_EQ(events[1]["parameters"]["level_diff"], "3");
    const auto& ended = events[3]["parameters"];
    EXPECT_EQ(ended["playerPlacement"], place);
    EXPECT_EQ(ended["result"], "win");
    EXPECT_EQ(ended["playerCar"], playerCar);
    // The event and the dump need not take their time at the same moment, so a second of
    // difference is allowed.
    EXPECT_NEAR(ended["playTime"].get<double>(), battle["seconds"].get<double>(), 1.0);
    for (std::size_t i : {4u, 5u}) {
        const auto& finish = events[i]["parameters"];
        EXPECT_EQ(finish["result"], place == 1 ? "Win" : "Lose");
        // Progress is the share of the field not ahead of the player: places 1, 2, 3 and 4 give
        // 1.0, 0.75, 0.5 and 0.25, reported as 100, 75, 50 and 25. Events 4 and 5 are the same
        // finish under two tags, so both must agree.
        const double share = 1.0 - static_cast<double>(place - 1) / 4.0;
        EXPECT_EQ(finish["progress"], static_cast<int>(std::nearbyint(share * 100)));
        EXPECT_EQ(finish["level_name"], "Tutorial_1");
    }
}

// The fake ad network of a debug build, walked by taps: the restart of a lost level shows an
// interstitial, its watch reaches the dump and both routers' ad events.
TEST(AnalyticsSessionTest, AFakeInterstitialWatchedByTapIsDumpedAndReported) {
    Session session;
    const auto outcome =
        session.Run({"--headless", "--frames", "1500", "--debug-action", "Choose level 5@1", "--debug-action",
                     "Start level@1.5", "--debug-action", "Level fail@8", "--debug-action",
                     "Tap LevelFailedWindow/Restart@12", "--debug-action", "Tap FakeAdWindow/Watch@14"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto state = session.State();
    EXPECT_EQ(state["ads"]["provider"], "FakeAdProvider");
    EXPECT_EQ(state["ads"]["history"],
              (nlohmann::json::array({{{"placement", "LevelFailed"}, {"result", "Watched"}}})));
    EXPECT_EQ(state["ads"]["muted"], false);
    EXPECT_EQ(state["errors"], 0);

    // Level events are filtered out, leaving the ad events in the order they were written. The
    // video_ads events appear under both tags, ShowAdInt under firebase only, and the two spell
    // the same result differently, as watched and Watched.
    Lines adEvents;
    for (auto& event : session.Events()) {
        const std::string name = event["event"];
        if (name.starts_with("video_ads") || name.starts_with("ShowAd"))
            adEvents.push_back(event["tag"].get<std::string>() + " " + name + " " +
                               event["parameters"]["result"].get<std::string>());
    }
    EXPECT_EQ(adEvents, (Lines{"firebase video_ads_available success", "appmetrica video_ads_available success",
                               "firebase video_ads_started start", "appmetrica video_ads_started start",
                               "firebase ShowAdInt Watched", "firebase video_ads_watch watched",
                               "appmetrica video_ads_watch watched"}));
}

// A release desktop build has no ad network: nothing is ever available and the flow goes on.
TEST(AnalyticsSessionTest, AReleaseDesktopBuildRestartsALostLevelWithoutAnAd) {
    // Plays the same steps as the fake interstitial test up to the Restart tap, but in a release
    // build. The empty history shows that no ad ran, and the Started state that the restart did
    // not wait for one.
    Session session;
    const auto outcome = session.Run({"--headless", "--frames", "1200", "--build", "release", "--debug-action",
                                      "Choose level 5@1", "--debug-action", "Start level@1.5", "--debug-action",
                                      "Level fail@8", "--debug-action", "Tap LevelFailedWindow/Restart@12"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto state = session.State();
    EXPECT_EQ(state["ads"]["provider"], "UnavailableAdProvider");
    EXPECT_EQ(state["ads"]["history"], nlohmann::json::array());
    EXPECT_EQ(state["level"]["state"], "Started");
    EXPECT_EQ(state["errors"], 0);
}

TEST(AnalyticsSessionTest, WithInterstitialsSwitchedOffRemotelyNoAdOpens) {
    gb::test::LocalHttpServer remote;
    // The setting is JSON inside a JSON string. Raw literals keep the backslashes, so the server
    // sends escaped quotes and the game has to parse the value a second time. The two adjacent
    // literals join into one body.
    remote.Set("/rc", {200, R"({"parameters": {"interstitial": {"defaultValue": {"value":)"
                            R"( "{\"InterstitialsEnabled\": false, \"LevelToShowAd\": 0}"}}}})"});
    Session session;
    const auto outcome =
        session.Run({"--headless", "--frames", "1200", "--remote-config", remote.Url("/rc"), "--debug-action",
                     "Choose level 5@1", "--debug-action", "Start level@1.5", "--debug-action", "Level fail@8",
                     "--debug-action", "Tap LevelFailedWindow/Restart@12"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto state = session.State();
    // This check gives the empty history its meaning: the setting came from the served document
    // and not from a default. The same steps without it open an ad in the fake interstitial test.
    EXPECT_EQ(state["configs"]["settings"]["InterstitialConfig"]["General"]["from"], "Firebase Remote Configs");
    EXPECT_EQ(state["ads"]["history"], nlohmann::json::array());
    EXPECT_EQ(state["level"]["state"], "Started");
}

}  // namespace
}  // namespace gb::analytics::test
