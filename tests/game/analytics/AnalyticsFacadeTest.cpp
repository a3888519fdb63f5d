/*
 * Checks how the Analytics facade passes one event to its platforms, and how each platform turns
 * it into calls on its SDK. The SDKs are recorders that write each call as text, so a test
 * compares names, parameters and order in one line. Facade tests bind the platforms in a container
 * and send through Analytics; the platform tests mostly build one platform directly on its
 * recorder. Log lines are part of the expected behaviour, since dropped events and failing
 * platforms are visible only there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsTestSupport.h"
#include "game/analytics/AppsFlyerPlatform.h"
#include "game/analytics/DebugLogAnalyticsPlatform.h"
#include "game/analytics/FacebookPlatform.h"
#include "game/analytics/FirebaseAnalyticsPlatform.h"
#include "game/analytics/TestLabDetector.h"
#include "game/analytics/YandexMetricaAnalyticsPlatform.h"

namespace gb::analytics::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// The facade over the four phone platforms and the debug-log one, each phone platform on a
// recording SDK, bound in the game's module order.
struct Phone {
    Phone() {
        container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<YandexMetricaAnalyticsPlatform>(appMetrica));
        container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<AppsFlyerPlatform>(appsFlyer));
        container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<FacebookPlatform>(facebook));
        container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<FirebaseAnalyticsPlatform>(firebase));
        container.Bind<IAnalyticsPlatform>().FromInstance(std::make_shared<DebugLogAnalyticsPlatform>());
        // Binding the interfaces along with the class lets the same single instance be resolved as
        // IAnalyticsWrapper too.
        container.BindInterfacesAndSelfTo<Analytics>().AsSingle();
        // FacebookPlatform drops what arrives before its SDK is initialised, so without this flag
        // the Facebook recorder would stay empty in the facade tests.
        facebook->initialized = true;
        analytics().Initialize();
    }
    Analytics& analytics() { return container.Resolve<Analytics>(); }
    // Platforms write to the same log, so only lines with the debug platform's prefix are kept.
    Calls debugLines() const {
        Calls lines;
        for (auto& line : log.Lines())
            if (line.text.starts_with("Debug Analytics: ")) lines.push_back(line.text);
        return lines;
    }

    LogCapture log;
    engine::di::Container container;
    std::shared_ptr<RecordingAppMetrica> appMetrica = std::make_shared<RecordingAppMetrica>();
    std::shared_ptr<RecordingAppsFlyer> appsFlyer = std::make_shared<RecordingAppsFlyer>();
    std::shared_ptr<RecordingFacebook> facebook = std::make_shared<RecordingFacebook>();
    std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
};

// The Firebase recorder marks each value's type, s for text and i for integer, so a number sent as
// text would show. SentEvents counts the event once, not once per platform.
TEST(AnalyticsFacadeTest, AnEventWithoutTagReachesEveryPlatformInBindingOrder) {
    Phone phone;
    ASSERT_EQ(phone.analytics().Platforms().size(), 5u);
    phone.analytics().TrackGameEvent("crafted", {{"car", std::string("Bat")}, {"level", 3}});

    EXPECT_EQ(phone.appMetrica->calls, Calls{"crafted(car=Bat,level=3)"});
    EXPECT_EQ(phone.appsFlyer->calls, Calls{"crafted(car=Bat,level=3)"});
    EXPECT_EQ(phone.facebook->calls, Calls{"crafted(car=Bat,level=3)"});
    EXPECT_EQ(phone.firebase->calls, Calls{"crafted(car=s:Bat,level=i:3)"});
    EXPECT_EQ(phone.debugLines(),
              Calls{"Debug Analytics: <color=green>crafted: ('car' = 'Bat','level' = '3')</color>"});
    EXPECT_EQ(phone.analytics().SentEvents(), 1);
}

// Several tags can name one platform, as am and appmetrica do. The debug log takes any tag, even
// nobody, which reaches no phone platform. A fresh Phone per row keeps earlier calls out of the
// counts.
TEST(AnalyticsFacadeTest, ATaggedEventReachesOnlyItsPlatformsAndTheDebugLog) {
    struct Case {
        std::string tag;
        bool appMetrica, appsFlyer, facebook, firebase;
    };
    for (const Case& c : {Case{"am", true, false, false, false}, Case{"appmetrica", true, false, false, false},
                          Case{"af", false, true, false, false}, Case{"Facebook", false, false, true, false},
                          Case{"fb", false, false, true, false}, Case{"fr", false, false, false, true},
                          Case{"firebase", false, false, false, true}, Case{"nobody", false, false, false, false}}) {
        Phone phone;
        phone.analytics().TrackGameEventWithTag(c.tag, "tap");
        EXPECT_EQ(phone.appMetrica->calls.size(), c.appMetrica ? 1u : 0u) << c.tag;
        EXPECT_EQ(phone.appsFlyer->calls.size(), c.appsFlyer ? 1u : 0u) << c.tag;
        EXPECT_EQ(phone.facebook->calls.size(), c.facebook ? 1u : 0u) << c.tag;
        EXPECT_EQ(phone.firebase->calls.size(), c.firebase ? 1u : 0u) << c.tag;
        EXPECT_EQ(phone.debugLines(), Calls{"Debug Analytics: <color=green>tap</color>"}) << c.tag;
    }
}

// The failing platform is bound first, so the working one receives events only if the facade
// carries on after a failure. It is also tried again next time: two events give two errors, and
// the failure's own message reaches the log.
TEST(AnalyticsFacadeTest, APlatformThatFailsIsLoggedAndTheNextOneStillReceivesTheEvent) {
    LogCapture log;
    engine::di::Container container;
    auto failing = std::make_shared<RecordingPlatform>(std::vector<std::string>{"a"}, true);
    auto working = std::make_shared<RecordingPlatform>(std::vector<std::string>{"b"});
    container.Bind<IAnalyticsPlatform>().FromInstance(failing);
    container.Bind<IAnalyticsPlatform>().FromInstance(working);
    container.BindInterfacesAndSelfTo<Analytics>().AsSingle();
    auto& analytics = container.Resolve<Analytics>();
    analytics.TrackGameEvent("one");
    analytics.TrackGameEvent("two");
    EXPECT_EQ(working->calls, (Calls{"one", "two"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsPart("platform down"));
}

TEST(AnalyticsFacadeTest, InsideATestLabNoPlatformIsConnectedAndEverySendSaysSo) {
    Phone outside;
    EXPECT_EQ(outside.analytics().Platforms().size(), 5u);

    LogCapture detection;
    // The detector's state is shared by the whole process, so it is set just before lab is built
    // and put back right after, or later tests would run as in a lab. Lab stays without platforms
    // after the reset, which shows that the choice is made during set-up and not at each send.
    TestLabDetector::Apply("true");
    Phone lab;
    TestLabDetector::Apply("false");
    EXPECT_TRUE(detection.Contains("Running in test lab = true"));
    EXPECT_TRUE(lab.analytics().Platforms().empty());
    lab.analytics().TrackGameEvent("level_start");
    lab.analytics().TrackGameEventWithTag("fr", "level_finish", {{"result", std::string("Win")}});
    EXPECT_TRUE(lab.firebase->calls.empty());
    EXPECT_TRUE(lab.appMetrica->calls.empty());
    EXPECT_EQ(lab.log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(lab.log.Contains("No analytics platforms connected"));
    EXPECT_EQ(lab.analytics().SentEvents(), 0);
}

TEST(AnalyticsFacadeTest, BadNamesAndValuesAreDroppedByAStatedRuleWithALogLine) {
    Phone phone;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    phone.analytics().TrackGameEvent("");
    phone.analytics().TrackGameEvent(std::string(41, 'e'));
    EXPECT_TRUE(phone.firebase->calls.empty());  // a nameless or over-long event is dropped whole
    EXPECT_EQ(phone.log.Count(LogLevel::Error), 2u);

    // Four parameters are dropped: the NaN, the infinity, the empty name and the name of 41
    // characters. The text of 150 characters is cut to 100 and kept. Each of these five logs one
    // warning, while the two events dropped above were logged as errors.
    phone.analytics().TrackGameEvent("fps", {{"avg", nan},
                                             {"max", infinity},
                                             {"", 1},
                                             {std::string(41, 'p'), 2},
                                             {"name", std::string(150, 'x')},
                                             {"ok", 16.5}});
    // The event keeps its good parameters; a text is cut to the services' length.
    EXPECT_EQ(phone.firebase->calls, Calls{"fps(name=s:" + std::string(100, 'x') + ",ok=d:16.5)"});
    EXPECT_EQ(phone.log.Count(LogLevel::Warning), 5u);
    EXPECT_TRUE(phone.log.ContainsPart("parameter avg is not a finite number; the parameter is dropped"));
}

TEST(AnalyticsFacadeTest, TheConfigurationsABTestEventGoesThroughTheFacade) {
    Phone phone;
    IAnalyticsWrapper& wrapper = phone.container.Resolve<IAnalyticsWrapper>();
    wrapper.SendEvent("ab_test_config_applied",
                      {{"config_name", "interstitial"}, {"ab_test_name", "ads"}, {"variant", "b"}});
    EXPECT_EQ(phone.firebase->calls,
              Calls{"ab_test_config_applied(config_name=s:interstitial,ab_test_name=s:ads,variant=s:b)"});
}

TEST(AnalyticsPlatformsTest, FirebaseTakesIntegersAsIntegersAndEveryOtherNumberAsADouble) {
    auto sdk = std::make_shared<RecordingFirebase>();
    FirebaseAnalyticsPlatform platform(sdk);
    platform.TrackGameEvent(
        "e",
        {{"i32", std::int32_t{-7}}, {"i64", std::int64_t{1} << 40}, {"f", 0.5f}, {"d", 2.25}, {"s", std::string("t")}});
    platform.TrackGameEvent("bare");
    EXPECT_EQ(sdk->calls, (Calls{"e(i32=i:-7,i64=i:1099511627776,f=d:0.5,d=d:2.25,s=s:t)", "bare"}));
}

// The event is held back with and without parameters, and by AppsFlyer alone: of four events it
// records two, the other SDKs all four.
TEST(AnalyticsPlatformsTest, AppsFlyerNeverSendsTotalSecondsAndSendsTextValues) {
    Phone phone;
    phone.analytics().TrackGameEvent("TotalSeconds", {{"value", 12.5f}});
    phone.analytics().TrackGameEvent("TotalSeconds");
    phone.analytics().TrackGameEvent("shop", {{"price", 1.5f}});
    phone.analytics().TrackGameEvent("open");
    EXPECT_EQ(phone.appsFlyer->calls, (Calls{"shop(price=1.5)", "open()"}));
    EXPECT_EQ(phone.firebase->calls.size(), 4u);
    EXPECT_EQ(phone.appMetrica->calls.size(), 4u);
    EXPECT_EQ(phone.facebook->calls.size(), 4u);
}

// The name must match exactly: level_start flushes the buffer, level_started does not, although it
// begins the same way. The flush follows the report, so the event just written goes out with it.
TEST(AnalyticsPlatformsTest, AppMetricaSendsItsBufferAtOnceAfterLevelAndTutorialEventsOnly) {
    LogCapture log;
    auto sdk = std::make_shared<RecordingAppMetrica>();
    YandexMetricaAnalyticsPlatform platform(sdk);
    platform.TrackGameEvent("level_finish", {{"result", std::string("Win")}});
    platform.TrackGameEvent("tutorial");
    platform.TrackGameEvent("level_start");
    platform.TrackGameEvent("level_started");
    platform.TrackGameEvent("shop", {{"price", 1}});
    EXPECT_EQ(sdk->calls, (Calls{"level_finish(result=Win)", "send buffer", "tutorial", "send buffer", "level_start",
                                 "send buffer", "level_started", "shop(price=1)"}));
    // Only the events without parameters are logged.
    EXPECT_TRUE(log.Contains("AppMetrica report event tutorial"));
    EXPECT_FALSE(log.ContainsPart("AppMetrica report event level_finish"));
}

// An event sent too early is dropped and not queued: it does not turn up after initialisation
// either.
TEST(AnalyticsPlatformsTest, FacebookSendsNothingBeforeItsServiceIsInitialised) {
    auto sdk = std::make_shared<RecordingFacebook>();
    FacebookPlatform platform(sdk);
    platform.TrackGameEvent("early");
    sdk->initialized = true;
    platform.TrackGameEvent("late", {{"n", 1}});
    EXPECT_EQ(sdk->calls, Calls{"late(n=1)"});
}

}  // namespace
}  // namespace gb::analytics::test
