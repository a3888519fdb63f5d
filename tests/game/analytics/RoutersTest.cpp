/*
 * Fires game signals on a real signal bus and checks the analytics events that the routers make of
 * them. The level, car and time facts come from fixed providers; events pass through the Analytics
 * facade into an event store on disk, and the tests read them back as text lines. Both the game's
 * own events and the publisher's events are covered, along with ad events, the finish carried over
 * to the next session and the frame counter. A test may change a provider's fields between signals
 * to alter the facts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/InterstitialAdRequested.h"
#include "game/ads/InterstitialAdStarted.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/RewardedAdRequested.h"
#include "game/ads/RewardedAdStarted.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/EventStore.h"
#include "game/analytics/EventStorePlatform.h"
#include "game/analyticsrouters/AdExt.h"
#include "game/analyticsrouters/FPSAnalyzed.h"
#include "game/analyticsrouters/FPSCounter.h"
#include "game/analyticsrouters/GameAnalyticsInstaller.h"
#include "game/analyticsrouters/PublisherEventsRouter.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/levels/IAttemptProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/levels/ITimeCounterController.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelRestarting.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/TrackLevelCompliting.h"
#include "game/spawning/ICharacterPlacement.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/tools/PauseTracker.h"
#include "support/EngineContainer.h"
#include "support/GameProcess.h"
#include "support/HeadlessEngine.h"

namespace gb::analytics::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// Moving between levels does nothing, and a lookup by number returns the same level for whatever
// number is passed. Changing number therefore changes the reported number but not the level's
// name.
struct FixedLevels : levels::ILevelProvider {
    std::int32_t CurrentLevelNumber() const override { return number; }
    const levels::Level& CurrentLevel() const override { return level; }
    void MoveToNext() override {}
    void MoveTo(std::int32_t) override {}
    levels::Level GetLevelByNumber(std::int32_t) override { return level; }
    std::int32_t number = 12;
    levels::Level level;
};

struct FixedAttempts : levels::IAttemptProvider {
    // Appears as "level_count" in the expected events.
    std::int32_t OverallStartedLevels() const override { return 20; }
    std::int32_t CurrentAttempt() const override { return 2; }
};

// The time never advances and the controls do nothing, so the expected values are exact. 42.5 and
// 300.25 have exact float representations and print without rounding digits.
struct Stopwatch : levels::ITimeCounter {
    explicit Stopwatch(float t) : time(t) {}
    float Time() const override { return time; }
    bool IsPaused() const override { return false; }
    void Init() override {}
    void Pause() override {}
    void Resume() override {}
    float time;
};

struct FixedTimes : levels::ITimeCounterController {
    levels::ITimeCounter& GamePlayTimeCounter() override { return play; }
    levels::ITimeCounter& TotalTimeCounter() override { return total; }
    Stopwatch play{42.5f};
    Stopwatch total{300.25f};
};

struct FixedPlacement : spawning::ICharacterPlacement {
    std::vector<std::shared_ptr<const combat::Character>> GetCharacterPlacement() override {
        // Builds count null pointers: the list is good for its size only, and code that looked
        // into a character would crash.
        return std::vector<std::shared_ptr<const combat::Character>>(static_cast<std::size_t>(count));
    }
    int GetPlayerPlacements() override { return place; }
    // The place counts from 1; 0 is used for a player outside the ranking.
    int place = 1;
    int count = 4;
};

// Car views on inactive objects: only their types matter here.
struct FixedCars : spawning::ICharacterViewsProvider {
    cars::PlayerView* Player() const override { return player; }
    std::vector<cars::BotView*> Bots() const override { return bots; }
    std::vector<cars::CharacterView*> Characters() const override {
        // Bots come first and the player last, and a missing player is left out instead of being
        // added as null.
        std::vector<cars::CharacterView*> all(bots.begin(), bots.end());
        if (player) all.push_back(player);
        return all;
    }
    spawning::CarList AliveCharacters() const override { return {}; }
    // These pointers own nothing; the views belong to game objects in the engine's world, which
    // must outlive this provider.
    cars::PlayerView* player = nullptr;
    std::vector<cars::BotView*> bots;
};

struct FixedLevelState : levels::ILevelStateProvider {
    // The handler is discarded, so changing state notifies nobody. Code under test sees the new
    // value only when it asks for CurrentState.
    SubscriptionId SubscribeLevelStateChanged(Handler) override { return 1; }
    void UnsubscribeLevelStateChanged(SubscriptionId) override {}
    levels::LevelState CurrentState() const override { return state; }
    levels::LevelState state = levels::LevelState::None;
};

// The routers of the game-analytics module over fixed level facts, sending through the facade
// to the event store; the tests read back what the store wrote.
class RoutersTest : public ::testing::Test {
protected:
    // Sets the level facts, declares the signals and binds the providers before the module's
    // installer runs, and starts the container once the platform and the facade are bound too. The
    // providers are bound as shared instances, so a test can still change them after the start.
    RoutersTest() {
        levels->level.Config.LevelId = "Main_12";
        cars->player = &Car<cars::PlayerView>(cars::CarType::Bat);
        // The order matters: the names are joined in this order into "Spider_Rino_Tiger".
        for (auto type : {cars::CarType::Spider, cars::CarType::Rino, cars::CarType::Tiger})
            cars->bots.push_back(&Car<cars::BotView>(type));

        container.Bind<engine::di::SignalBus>().AsSingle();
        auto& bus = container.Resolve<engine::di::SignalBus>();
        bus.DeclareSignal<flow::LevelStarted>();
        bus.DeclareSignal<flow::TrackLevelCompliting>();
        bus.DeclareSignal<flow::LevelFailing>();
        bus.DeclareSignal<flow::LevelRestarting>();
        bus.DeclareSignal<flow::ILevelEnding>();
        container.Bind<levels::ILevelProvider>().FromInstance(levels);
        container.Bind<levels::IAttemptProvider>().FromInstance(std::make_shared<FixedAttempts>());
        container.Bind<levels::ITimeCounterController>().FromInstance(times);
        container.Bind<spawning::ICharacterPlacement>().FromInstance(placement);
        container.Bind<spawning::ICharacterViewsProvider>().FromInstance(cars);
        container.Bind<levels::ILevelStateProvider>().FromInstance(levelState);
        container.Bind<tools::PauseTracker>().FromNewComponentOnNewGameObject().AsSingle();
        GameAnalyticsInstaller installer;
        container.Inject(installer);
        installer.InstallBindings();
        // One platform receives the events of both the firebase and the appmetrica tag, so they
        // end up in one file and their order relative to each other can be checked.
        container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<EventStorePlatform>(store));
        container.BindInterfacesAndSelfTo<Analytics>().AsSingle();
        container.Start();
    }

    template <class View>
    View& Car(cars::CarType type) {
        auto& object = host.world().CreateGameObject(std::string(EnumToString(type)));
        // Deactivated before the view is added, so the view is never part of an active object.
        object.SetActive(false);
        auto& view = object.AddComponent<View>();
        view.type = type;
        return view;
    }

    engine::di::SignalBus& bus() { return container.Resolve<engine::di::SignalBus>(); }

    // "tag event {parameters}" for every event the store wrote, in order.
    Lines Recorded() {
        // Waits until the store has written as many events as the facade has sent. That works
        // because the store is the only platform, and only as long as nothing is sent during the
        // wait.
        const auto sent = container.Resolve<Analytics>().SentEvents();
        EXPECT_TRUE(store->WaitFor([&](const EventStore::Status& s) { return s.written == sent; }, 20s));
        Lines lines;
        // Reads the file from its start on each call, so a second call in the same test returns
        // the earlier events again. The path must match the one the store writes to.
        for (auto& line : gb::test::GameProcess::ReadLines(host.data.path() / "analytics" / "events.jsonl")) {
            // ordered_json keeps the members in file order, which makes the parameter order part
            // of the comparison; the plain json type would sort them by name.
            auto event = nlohmann::ordered_json::parse(line);
            lines.push_back(event["tag"].get<std::string>() + " " + event["event"].get<std::string>() + " " +
                            event["parameters"].dump());
        }
        return lines;
    }

    // Must stay the first member: the store's path and the container are built from it, and the
    // car views live in its world. Members are destroyed in reverse order, so the container goes
    // first and the engine last.
    gb::test::HeadlessEngine host;
    std::shared_ptr<FixedLevels> levels = std::make_shared<FixedLevels>();
    std::shared_ptr<FixedTimes> times = std::make_shared<FixedTimes>();
    std::shared_ptr<FixedPlacement> placement = std::make_shared<FixedPlacement>();
    std::shared_ptr<FixedCars> cars = std::make_shared<FixedCars>();
    std::shared_ptr<FixedLevelState> levelState = std::make_shared<FixedLevelState>();
    std::shared_ptr<EventStore> store = std::make_shared<EventStore>(host.data.path(), AnalyticsCollectorSettings{});
    gb::test::EngineContainer container{host};
};

// Has no braces of its own, so a test can use it alone or append further members such as the
// result. The ad events spell some of these values differently ("Normal", not "normal") and
// therefore do not use it.
const std::string kLevel =
    R"("level_number":12,"level_name":"Main_12","level_count":20,"level_diff":"3","level_random":1,)"
    R"("level_type":"normal","game_mode":"normal")";
// What one LevelStarted produces: the game's own event for firebase first, then the publisher's
// for both tags. It is built from kLevel and so must stay below it in this file.
const Lines kStart = {
    R"(firebase LevelStarted {"playerCar":"Bat","enemyCars":"Spider_Rino_Tiger","level":12})",
    "firebase level_start {" + kLevel + "}",
    "appmetrica level_start {" + kLevel + "}",
};

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(RoutersTest, AWonLevelSendsTheStartAndFinishEventsOfBothRouters) {
    bus().Fire(flow::LevelStarted{});
    bus().Fire(flow::TrackLevelCompliting{});
    // The time is the gameplay counter's 42.5, not the total time. First place of four gives a
    // progress of (1 - 0 / 4) * 100 = 100.
    const std::string finish = "{" + kLevel + R"(,"result":"Win","time":42.5,"progress":100,"continue":0})";
    EXPECT_EQ(
        Recorded(),
        Join({kStart,
              {R"(firebase LevelEnded {"level":12,"result":"win","playerCar":"Bat","enemyCars":"Spider_Rino_Tiger",)"
               R"("playTime":42.5,"playerPlacement":1,"totalTime":300.25})",
               "firebase level_finish " + finish, "appmetrica level_finish " + finish}}));
}

TEST_F(RoutersTest, ALostLevelSendsOnlyTheGamesLevelEndedWithItsPlace) {
    // A failed level sends no level_finish. The game's event says "loose" for a loss, whereas
    // level_finish says "Lose".
    placement->place = 3;
    bus().Fire(flow::LevelStarted{});
    bus().Fire(flow::LevelFailing{});
    EXPECT_EQ(
        Recorded(),
        Join({kStart,
              {R"(firebase LevelEnded {"level":12,"result":"loose","playerCar":"Bat","enemyCars":"Spider_Rino_Tiger",)"
               R"("playTime":42.5,"playerPlacement":3,"totalTime":300.25})"}}));
}

TEST_F(RoutersTest, ALosingFinishReportsTheProgressOfThePlace) {
    struct Case {
        int place, count;
        std::string result;
        int progress;
    };
    // (1 - (place - 1) / count) * 100, halves to even; a player outside the ranking has none.
    for (const Case& c : {Case{2, 4, "Lose", 75}, Case{4, 4, "Lose", 25}, Case{2, 8, "Lose", 88},
                          Case{3, 8, "Lose", 75}, Case{0, 4, "Lose", 0}, Case{1, 0, "Win", 0}}) {
        placement->place = c.place;
        placement->count = c.count;
        bus().Fire(flow::TrackLevelCompliting{});
        // The appmetrica copy is the last line written, so back() belongs to the signal just fired
        // even though earlier cases are still in the file. The prefix is cut off to leave plain
        // JSON.
        auto last = nlohmann::json::parse(Recorded().back().substr(std::string("appmetrica level_finish ").size()));
        EXPECT_EQ(last["result"], c.result) << c.place << "/" << c.count;
        EXPECT_EQ(last["progress"], c.progress) << c.place << "/" << c.count;
    }
}

TEST_F(RoutersTest, ARestartSendsNothingOfItsOwnAndTheLevelStartsAgain) {
    bus().Fire(flow::LevelStarted{});
    bus().Fire(flow::LevelRestarting{});
    bus().Fire(flow::LevelStarted{});
    // Two identical starts and nothing in between: the restart signal adds no event, and the
    // second start is reported in full.
    EXPECT_EQ(Recorded(), Join({kStart, kStart}));
}

TEST_F(RoutersTest, AWatchedInterstitialSendsAvailabilityStartAndWatchEvents) {
    bus().Fire(ads::InterstitialAdRequested{"LevelCompleted", true});
    bus().Fire(ads::InterstitialAdStarted{"LevelCompleted"});
    bus().Fire(ads::InterstitialAdWatched{"LevelCompleted", ads::AdWatchResult::Watched});
    // The publisher's events put the placement in lower case; the game's ShowAdInt keeps it as it
    // was fired.
    const std::string available =
        R"({"ad_type":"interstitial","placement":"levelcompleted","result":"success","connection":true})";
    const std::string started =
        R"({"ad_type":"interstitial","placement":"levelcompleted","result":"start","connection":true})";
    const std::string watched =
        R"({"ad_type":"interstitial","placement":"levelcompleted","result":"watched","connection":true,)"
        R"("level_number":12,"level_name":"Main_12","level_count":20,"level_diff":"Default","level_random":1,)"
        R"("level_type":"Normal","game_mode":"Normal"})";
    // Only the watched signal also produces an event of the game's own, and that one comes before
    // the publisher's pair.
    EXPECT_EQ(Recorded(),
              (Lines{"firebase video_ads_available " + available, "appmetrica video_ads_available " + available,
                     "firebase video_ads_started " + started, "appmetrica video_ads_started " + started,
                     R"(firebase ShowAdInt {"level":12,"placement":"LevelCompleted","result":"Watched"})",
                     "firebase video_ads_watch " + watched, "appmetrica video_ads_watch " + watched}));
}

TEST_F(RoutersTest, ARefusedRewardedAdIsReportedAsCanceledWithItsResultsName) {
    // Turns "connection" to false in the publisher's events.
    host.engine->info().internetReachable = false;
    // At level 3 the expected "level_random" is 0, while at level 12 it is 1.
    levels->number = 3;
    bus().Fire(ads::RewardedAdRequested{"Revive", false});
    bus().Fire(ads::RewardedAdWatched{"Revive", ads::AdWatchResult::Closed});
    const std::string available =
        R"({"ad_type":"rewarded","placement":"revive","result":"not_available","connection":false})";
    const std::string watched =
        R"({"ad_type":"rewarded","placement":"revive","result":"canceled","connection":false,)"
        R"("level_number":3,"level_name":"Main_12","level_count":20,"level_diff":"Default","level_random":0,)"
        R"("level_type":"Normal","game_mode":"Normal"})";
    // The same result has two forms: the game's event gives the name "Closed", the publisher's the
    // id "canceled".
    EXPECT_EQ(Recorded(),
              (Lines{"firebase video_ads_available " + available, "appmetrica video_ads_available " + available,
                     R"(firebase ShowAdRw {"level":3,"placement":"Revive","result":"Closed"})",
                     "firebase video_ads_watch " + watched, "appmetrica video_ads_watch " + watched}));
}

TEST_F(RoutersTest, UnsubscribingStopsEveryEvent) {
    // Only the publisher's router is detached. The game's router keeps listening, so its
    // LevelStarted is the one line left, and the ad start leaves no trace.
    container.Resolve<PublisherEventsRouter>().Unsubscribe();
    bus().Fire(ads::InterstitialAdStarted{"LevelCompleted"});
    bus().Fire(flow::LevelStarted{});
    EXPECT_EQ(Recorded(), Lines{kStart[0]});
}

// A level the application left for the background may never finish in this session: its finish
// is reported once, at the start of the next.
TEST_F(RoutersTest, ALevelInterruptedByAPauseReportsItsFinishOnceInTheNextSession) {
    // Invoking the event directly imitates the application going to the background (true) and
    // coming back (false).
    auto& pause = container.Resolve<tools::PauseTracker>().ApplicationPause();
    auto& router = container.Resolve<PublisherEventsRouter>();
    auto& preferences = host.engine->preferences();
    const std::string key = std::string("local:") + PublisherEventsRouter::kShouldSendLevelFinishKey;

    pause.Invoke(true);  // at home: nothing to report
    EXPECT_TRUE(host.log.Contains("Check send level finish: IsPaused: True State: None"));
    levelState->state = levels::LevelState::Started;
    // Coming back while a level runs must not mark it; only the pause after it does.
    pause.Invoke(false);
    EXPECT_FALSE(host.log.Contains("Should send level finish in next session"));
    pause.Invoke(true);
    EXPECT_TRUE(host.log.Contains("Should send level finish in next session"));
    // The mark is stored in the preferences as the text "True", which is how it survives the end
    // of the session.
    EXPECT_EQ(preferences.GetString(key), "True");

    router.TrySendLevelFinish();  // as the next session starts
    // The first call sends the finish and clears the mark, so this one finds "False" and sends
    // nothing. That is why a single pair of events is expected below.
    router.TrySendLevelFinish();
    EXPECT_TRUE(host.log.Contains("Should send level finish: True"));
    EXPECT_TRUE(host.log.Contains("Should send level finish: False"));
    const std::string finish = "{" + kLevel + R"(,"result":"Win","time":42.5,"progress":100,"continue":0})";
    EXPECT_EQ(Recorded(), (Lines{"firebase level_finish " + finish, "appmetrica level_finish " + finish}));
    EXPECT_EQ(preferences.GetString(key), "False");
}

TEST_F(RoutersTest, ALevelThatFinishesAfterAPauseLeavesNothingForTheNextSession) {
    levelState->state = levels::LevelState::Started;
    container.Resolve<tools::PauseTracker>().ApplicationPause().Invoke(true);
    // The pause has set the mark, and the normal finish must clear it; otherwise the next session
    // would report the same level a second time.
    bus().Fire(flow::TrackLevelCompliting{});
    container.Resolve<PublisherEventsRouter>().TrySendLevelFinish();
    EXPECT_TRUE(host.log.Contains("Should send level finish: False"));
}

TEST(AdExtTest, WatchResultsAndFormatsHaveTheirIds) {
    using ads::AdWatchResult;
    EXPECT_EQ(AdExt::Id(AdWatchResult::Watched), "watched");
    EXPECT_EQ(AdExt::Id(AdWatchResult::Clicked), "clicked");
    // Results other than a watched or clicked ad share one id, so the publisher's events do not
    // tell them apart.
    for (auto other : {AdWatchResult::Closed, AdWatchResult::NotAvailable, AdWatchResult::Disabled,
                       AdWatchResult::NotTimeForAd, AdWatchResult::OnCooldown})
        EXPECT_EQ(AdExt::Id(other), "canceled");
    EXPECT_EQ(AdExt::Id(ads::AdFormat::Mrec), "mrec");
    // A number converted to the enum without a matching case falls back to "unknown".
    EXPECT_EQ(AdExt::Id(static_cast<ads::AdFormat>(9)), "unknown");
    EXPECT_EQ(AdExt::PlacementId("GenericRewarded"), "genericrewarded");
}

// With framesCount 5 the counter reports on its fifth frame and then every fourth, each report
// over a buffer whose last slot is still empty.
TEST_F(RoutersTest, TheFrameCounterReportsFrameTimesThroughTheFPSEvent) {
    auto& object = host.world().CreateGameObject("FPSCounter");
    // Kept inactive until framesCount is set and the dependencies are injected, so the counter has
    // both when it becomes active.
    object.SetActive(false);
    auto& counter = object.AddComponent<FPSCounter>();
    counter.framesCount = 5;
    container.InjectGameObject(object);
    object.SetActive(true);
    std::vector<int> reportedOn;
    bus().Subscribe<FPSAnalyzed>([&] { reportedOn.push_back(host.frame()); });
    const int created = host.frame();
    // Thirteen frames cover the first report after five and two more at intervals of four: 5, 9
    // and 13.
    host.Step(13);
    EXPECT_EQ(reportedOn, (std::vector<int>{created + 5, created + 9, created + 13}));
    const Lines recorded = Recorded();
    // One line per report, so the FPS event goes to firebase alone.
    ASSERT_EQ(recorded.size(), 3u);
    auto fps = nlohmann::ordered_json::parse(recorded[0].substr(std::string("firebase FPS ").size()));
    const float frame = 1000.0f / 60.0f;
    // Four slots hold 16.67 ms and the fifth 0, so the average is 66.67 / 5 = 13.33 ms. The empty
    // slot lowers only the average: sorted, the values are 0 and four times 16.67, so the median,
    // the percentiles and the maximum all fall on a full frame.
    EXPECT_NEAR(fps["avgFrameLength"].get<float>(), frame * 4 / 5, 0.01);
    EXPECT_NEAR(fps["maxFrameLenght"].get<float>(), frame, 0.01);
    EXPECT_NEAR(fps["medFrameLenght"].get<float>(), frame, 0.01);
    EXPECT_NEAR(fps["percentile_80"].get<float>(), frame, 0.01);
    EXPECT_NEAR(fps["percentile_95"].get<float>(), frame, 0.01);
}

}  // namespace
}  // namespace gb::analytics::test
