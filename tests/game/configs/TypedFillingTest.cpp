/*
 * Follows configuration values from raw key and text pairs to typed settings objects. Fetchers
 * hold the pairs, the cache separates the meta block from the value, the applier tries the primary
 * source and then the backup, and the filler assigns the properties before the post-processing
 * runs. Filling wires this graph over scripted services, and its report and recorded analytics
 * show which source won. The last tests use the provider and the parser on their own, for
 * duplicate registration and for members of abstract type.
 */
#include <gtest/gtest.h>

#include "ConfigsTestSupport.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/ads/InterstitialConfig.h"
#include "game/configs/BackedUpConfigApplier.h"
#include "game/configs/ConfigAnalyticsRouter.h"
#include "game/configs/ConfigCache.h"
#include "game/configs/ConfigTypeFiller.h"
#include "game/configs/ConfigurableProvider.h"
#include "game/configs/MetaExtractor.h"
#include "game/configs/Parser.h"

namespace gb::configs::test {
namespace {
using engine::core::LogCapture;
using engine::core::LogLevel;
using Strings = std::vector<std::string>;

// Records, on the object it processes, which property it ran for.
class NotingPostProcessor : public IConfigPostProcessor {
public:
    // Only declared here, because the body needs the complete SampleSettings, which itself names
    // this class in its property table.
    void Process(const Configurable& container, const ConfigPropertyInfo& property) override;
};

// Always throws, to show that a failing post-processor is logged and does not stop the rest.
class FailingPostProcessor : public IConfigPostProcessor {
public:
    void Process(const Configurable&, const ConfigPropertyInfo&) override { throw InvalidOperationError("broken"); }
};

// The defaults are unusual values, so a test can tell a member that was set from one that was left
// alone.
struct Inner {
    int count = 7;
    std::string label = "default";
    template <class V>
    static void Reflect(V& v) {
        v("count", &Inner::count);
        v("label", &Inner::label);
    }
};

// Has one property for each way of filling: by key, with a raised priority, under its own name,
// through the Plain registration and from several keys. The optional members stay empty when no
// value could be applied.
class SampleSettings : public IPostProcessable {
public:
    std::optional<Inner> First;
    std::optional<int> Second;
    std::optional<std::string> Volume;
    int Plain = 3;
    std::optional<std::vector<int>> Parts;
    // Filled by NotingPostProcessor in the order in which it is called.
    Strings processed;
    int postProcessed = 0;

    template <class Table>
    static void ConfigProperties(Table& t) {
        t.Json("First", &SampleSettings::First,
               {.Key = "first", .PostProcessor = PostProcessorType::Of<NotingPostProcessor>()});
        // Declared second but with a higher priority than First, so its post-processor runs
        // earlier while the filling itself keeps declaration order.
        t.Json("Second", &SampleSettings::Second,
               {.Key = "second", .Priority = 5, .PostProcessor = PostProcessorType::Of<NotingPostProcessor>()});
        t.Json("Volume", &SampleSettings::Volume,
               {.Key = "" /* its own name */, .PostProcessor = PostProcessorType::Of<FailingPostProcessor>()});
        // Registered through Plain and not Json. The filler rejects this kind of property, so the
        // member keeps its 3.
        t.Plain("Plain", &SampleSettings::Plain, {.Key = "plain"});
        // With IsMultiConfig the key is a prefix, and the lists found under the matching keys are
        // joined into one.
        t.Json("Parts", &SampleSettings::Parts, {.Key = "part_", .IsMultiConfig = true});
    }
    // Counts the calls, so a test can tell that the object was finished exactly once.
    void PostProcess() override { ++postProcessed; }
};

void NotingPostProcessor::Process(const Configurable& container, const ConfigPropertyInfo& property) {
    container.As<SampleSettings>()->processed.push_back(property.Name);
}

// The filling graph of the module over two scripted services: `remote` behind the cache (or
// directly, without it) and `shipped` as the backup.
struct Filling {
    explicit Filling(Pairs remote, Pairs shipped, bool throughCache = true) {
        // Uses the shipped pairs before the next line moves them away. With the two lines swapped,
        // the remote fetcher would be given a moved-from list.
        remoteFetcher = StartedFetcher(std::make_shared<ScriptedService>(std::move(remote)), shipped, "Remote");
        localFetcher = StartedFetcher(std::make_shared<ScriptedService>(std::move(shipped)), std::nullopt, "Shipped");
        container.Bind<IMetaExtractor>().To<MetaExtractor>().AsSingle();
        container.Bind<IVersionProvider>().FromInstance(std::make_shared<FixedVersionProvider>("1.0.0", false));
        container.Bind<analytics::IAnalyticsWrapper>().FromInstance(analytics);
        cache = std::make_shared<ConfigCache>();
        // The cache needs its provider and its injected members before Initialize. The bindings
        // above come before Inject for the same reason, since the container can only hand out what
        // has been bound.
        cache->Provider = remoteFetcher;
        container.Inject(*cache);
        cache->Initialize();
        container.Bind<IConfigCache>().FromInstance(cache);
        auto router = std::make_shared<ConfigAnalyticsRouter>();
        container.Inject(*router);

        auto applier = std::make_shared<BackedUpConfigApplier>();
        // The cast gives both branches a common type, because pointers to the cache and to the
        // fetcher do not convert to each other. Without the cache nothing strips the meta block
        // from a remote value.
        applier->Primary = throughCache ? std::static_pointer_cast<IConfigProvider>(cache) : remoteFetcher;
        applier->Secondary = localFetcher;
        applier->AnalyticsRouter = router;
        auto factory = std::make_shared<ConfigPropertyFillerFactory>();
        factory->ConfigApplier = applier;
        factory->Parser = std::make_shared<Parser>();
        filler.FillerFactory = factory;
        filler.PostProcessorsFactory = std::make_shared<PostProcessorsFactory>();
        // The filler and this struct share the report, so tests can read it after filling.
        filler.Report = report;
    }

    // Works on a new object each time, so what it holds afterwards is either a default or the
    // result of this one fill. Exceptions from the filler reach the test.
    template <class T>
    std::shared_ptr<T> Fill() {
        auto object = std::make_shared<T>();
        filler.Fill(Configurable::Of(object));
        return object;
    }

    engine::di::Container container;
    // Created by its initialiser, because the constructor body already binds it into the
    // container.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ConfigFetcher> remoteFetcher;
    std::shared_ptr<ConfigFetcher> localFetcher;
    std::shared_ptr<ConfigCache> cache;
    std::shared_ptr<ConfigFillReport> report = std::make_shared<ConfigFillReport>();
    ConfigTypeFiller filler;
};

TEST(TypedFillingTest, FillsInDeclarationOrderAndPostProcessesByPriority) {
    LogCapture log;
    // The remote side has "first" and "part_b", the backup has the rest. "COUNT" still finds the
    // member count, as member names match without regard to case.
    Filling f({{"first", R"({"COUNT": 2, "label": null})"}, {"part_b", "[3]"}},
              {{"second", "9"}, {"volume", "\"loud\""}, {"part_a", "[1, 2]"}, {"plain", "4"}});
    auto settings = f.Fill<SampleSettings>();

    ASSERT_TRUE(settings->First);
    EXPECT_EQ(settings->First->count, 2);
    EXPECT_EQ(settings->First->label, "default");  // null keeps the default
    EXPECT_EQ(settings->Second, 9);
    EXPECT_EQ(settings->Volume, "loud");  // an empty key is the property's own name, matched without case
    // The shipped pairs do contain "plain" with 4, but the property is of a kind the filler
    // refuses, so the default stays and an error is logged.
    EXPECT_EQ(settings->Plain, 3);
    EXPECT_TRUE(log.Contains("InvalidOperationError: Property info is of unknown type"));
    // part_a is shipped with [1, 2] and part_b is remote with [3], yet both end up in one list,
    // joined in key order.
    EXPECT_EQ(settings->Parts, (std::vector<int>{1, 2, 3}));
    // Priority 5 before priority 1, declaration order otherwise; a failing post-processor is logged.
    EXPECT_EQ(settings->processed, (Strings{"Second", "First"}));
    EXPECT_TRUE(log.Contains("InvalidOperationError: broken"));
    // The failures of Plain and of the Volume post-processor did not keep the object itself from
    // being post-processed.
    EXPECT_EQ(settings->postProcessed, 1);

    EXPECT_EQ(f.report->SourceOf("SampleSettings", "First"), "Remote");
    EXPECT_EQ(f.report->SourceOf("SampleSettings", "Second"), "Shipped");
    // A property that was not filled has no source here, while the JSON form below writes
    // "unassigned" for it.
    EXPECT_EQ(f.report->SourceOf("SampleSettings", "Plain"), std::nullopt);
    const auto json = f.report->ToJson()["settings"]["SampleSettings"];
    // The report shows the key actually used, not the empty one from the table.
    EXPECT_EQ(json["Volume"]["key"], "Volume");
    EXPECT_EQ(json["Plain"]["from"], "unassigned");
}

TEST(TypedFillingTest, AnObjectThatSetsNoMemberIsABadValueAndTheShippedOneStays) {
    struct Case {
        const char* remote;
        const char* unknown;  // named in the message
    };
    // An empty object, one with misspelt names only and one with nothing but a null all leave
    // every member unset. The unknown names are listed in byte order, so "Labels" comes before
    // "cuont" although the text has them the other way round.
    const Case cases[] = {{"{}", ""},
                          {R"({"cuont": 2, "Labels": "x"})", " (unknown members: Labels, cuont)"},
                          {R"({"count": null})", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        LogCapture log;
        Filling f({{"first", c.remote}}, {{"first", R"({"count": 4})"}});
        auto settings = f.Fill<SampleSettings>();
        ASSERT_TRUE(settings->First);
        // The backup's 4 and not the default 7: the remote object was discarded as a whole and the
        // shipped value applied.
        EXPECT_EQ(settings->First->count, 4);
        EXPECT_EQ(f.report->SourceOf("SampleSettings", "First"), "Shipped");
        EXPECT_TRUE(
            log.ContainsPart(std::string("FormatError: The value sets none of the members of Inner") + c.unknown))
            << c.remote;
    }
}

TEST(TypedFillingTest, UnknownMembersBesideKnownOnesAreAWarningNamingThem) {
    LogCapture log;
    // "$type" is not reported as an unknown member; "colour" is, and the known "count" beside it
    // is enough to keep the remote value.
    Filling f({{"first", R"({"count": 2, "colour": "red", "$type": "Inner"})"}}, {{"first", R"({"count": 4})"}});
    auto settings = f.Fill<SampleSettings>();
    ASSERT_TRUE(settings->First);
    EXPECT_EQ(settings->First->count, 2);
    EXPECT_EQ(f.report->SourceOf("SampleSettings", "First"), "Remote");
    EXPECT_TRUE(log.Contains("The value of Inner has unknown members: colour"));
    // One warning for the value, with no second one for "$type".
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}
TEST(TypedFillingTest, AValueThatDoesNotParseFallsBackToTheShippedOne) {
    LogCapture log;
    // The remote text breaks off inside "false", so it is not JSON, and both members have to come
    // from the shipped text.
    Filling f({{"interstitial", R"({"InterstitialsEnabled": fal)"}},
              {{"interstitial", R"({"InterstitialsEnabled": false, "LevelToShowAd": 3})"}});
    auto config = f.Fill<ads::InterstitialConfig>();
    ASSERT_TRUE(config->General);
    EXPECT_FALSE(config->General->InterstitialsEnabled);
    EXPECT_EQ(config->General->LevelToShowAd, 3);
    EXPECT_TRUE(
        log.ContainsPart("Exception while applying primary config values for key interstitial, mc: "
                         "False:\r\nFormatError: Invalid JSON"));
    // Only the failed primary attempt is logged as an error, because the backup then succeeded.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(f.report->SourceOf("InterstitialConfig", "General"), "Shipped");
}

TEST(TypedFillingTest, AKeyNoProviderHasLeavesThePropertyAndFillsTheRest) {
    LogCapture log;
    // Neither source has "first", so both attempts are logged before the property is given up.
    // "second" is still filled afterwards.
    Filling f({}, {{"second", "1"}});
    auto settings = f.Fill<SampleSettings>();
    EXPECT_FALSE(settings->First);
    EXPECT_EQ(settings->Second, 1);
    EXPECT_TRUE(log.ContainsPart("Exception while applying primary config values for key first, mc: False:\r\n"));
    EXPECT_TRUE(log.ContainsPart("Exception while applying secondary (!!!) config values for key first, mc: False:"));
    EXPECT_TRUE(
        log.Contains("KeyNotFoundError: No such key in ConfigFetcher: first. The property will be unassigned."));

    // Every value fails to parse: the property stays and says so.
    Filling g({}, {{"second", "\"nine\""}});
    auto other = g.Fill<SampleSettings>();
    EXPECT_FALSE(other->Second);
    EXPECT_TRUE(log.Contains("Error: Failed to fill property with key \"second\". The property will be unassigned."));
}

TEST(TypedFillingTest, AnObjectWhosePostProcessFailsStopsTheCaller) {
    Filling f({}, {});
    // With both sources empty the error leaves Fill and reaches its caller, unlike that of a
    // single property's post-processor, which is only logged.
    EXPECT_THROW(f.Fill<ads::InterstitialConfig>(), NullReferenceError);
}

TEST(TypedFillingTest, AnAppliedValueOfAnAbTestSendsOneEvent) {
    // The meta block in front names the test and the variant; the object after it is the value
    // proper.
    const std::string abValue = R"(_meta:{"abTestName":"ads_pacing","abVariant":"B"}{"LevelToShowAd": 6})";
    {
        Filling f({{"interstitial", abValue}}, {{"interstitial", R"({"LevelToShowAd": 2})"}});
        auto config = f.Fill<ads::InterstitialConfig>();
        // The 6 is the remote value, so the variant was really applied and the event is due.
        EXPECT_EQ(config->General->LevelToShowAd, 6);
        ASSERT_EQ(f.analytics->events.size(), 1u);
        EXPECT_EQ(f.analytics->events[0].first, "ab_test_config_applied");
        EXPECT_EQ(f.analytics->events[0].second,
                  (analytics::IAnalyticsWrapper::Parameters{
                      {"config_name", "interstitial"}, {"ab_test_name", "ads_pacing"}, {"variant", "B"}}));
    }
    {
        // No test named: no event.
        Filling f({{"interstitial", R"(_meta:{"type":"every_time"}{"LevelToShowAd": 6})"}}, {{"interstitial", "{}"}});
        f.Fill<ads::InterstitialConfig>();
        EXPECT_TRUE(f.analytics->events.empty());
    }
    {
        // Without the cache the marked value is not JSON, so the shipped one is applied: it is not in the test.
        LogCapture log;
        // The last argument bypasses the cache, so the parser sees the text with its meta block
        // still in front.
        Filling f({{"interstitial", abValue}}, {{"interstitial", R"({"LevelToShowAd": 2})"}}, false);
        auto config = f.Fill<ads::InterstitialConfig>();
        EXPECT_EQ(config->General->LevelToShowAd, 2);
        EXPECT_TRUE(f.analytics->events.empty());
    }
    {
        // The cached test value fails to parse: the backup value applied must not report its variant.
        Filling f({{"interstitial", R"(_meta:{"abTestName":"t","abVariant":"A"}{"LevelToShowAd": "six"})"}},
                  {{"interstitial", R"({"LevelToShowAd": 2})"}});
        // "six" is no number, so the shipped 2 takes its place and the player does not count as
        // having variant A.
        f.Fill<ads::InterstitialConfig>();
        EXPECT_TRUE(f.analytics->events.empty());
    }
}

TEST(TypedFillingTest, EachClassIsRegisteredOnce) {
    ConfigurableProvider provider;
    auto first = std::make_shared<SampleSettings>();
    provider.AddObjectToConfigure(Configurable::Of(first));
    // A different object of the same class. It is dropped and the first one stays, so two entries
    // remain after three calls.
    provider.AddObjectToConfigure(Configurable::Of(std::make_shared<SampleSettings>()));
    provider.AddObjectToConfigure(Configurable::Of(std::make_shared<ads::InterstitialConfig>()));
    auto all = provider.Configurables();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].As<SampleSettings>(), first.get());
}

// A member declared as an abstract class.
class Shape {
public:
    virtual ~Shape() = default;
    virtual double Area() const = 0;
};
// Area uses 3 as its factor, which keeps the expected result exact: radius 2 gives 3 * 2 * 2 = 12.
struct Circle : Shape {
    double radius = 1;
    double Area() const override { return 3 * radius * radius; }
    template <class V>
    static void Reflect(V& v) {
        v("radius", &Circle::radius);
    }
};
// Derives from Shape and can be read like Circle but is never put on the allow list, so refusing
// it shows that the list decides and not the inheritance.
struct Square : Shape {
    double side = 1;
    double Area() const override { return side * side; }
    template <class V>
    static void Reflect(V& v) {
        v("side", &Square::side);
    }
};
// Shape cannot be created itself, so the JSON must name a concrete class in "$type". The mode can
// be given by name or by number.
struct Drawing {
    std::shared_ptr<Shape> shape;
    enum class Mode { Fill, Outline } mode = Mode::Fill;
    template <class V>
    static void Reflect(V& v) {
        v("shape", &Drawing::shape);
        v("mode", &Drawing::mode);
    }
};
GB_ENUM_NAMES(Drawing::Mode, Fill, Outline)

TEST(TypedFillingTest, AbstractMembersNameOnlyAllowedClasses) {
    // The list belongs to Shape and is static, so the permission outlasts this test. Shape is
    // local to this file, which keeps the effect here.
    ConfigTypeAllowList<Shape>::Allow<Circle>();
    Parser parser;
    // Both the member name "MODE" and the enum name "outline" are matched without regard to case.
    auto drawing = parser.ParseJson<Drawing>(R"({"shape": {"$type": "Circle", "radius": 2}, "MODE": "outline"})");
    ASSERT_TRUE(drawing.shape);
    EXPECT_DOUBLE_EQ(drawing.shape->Area(), 12);
    EXPECT_EQ(drawing.mode, Drawing::Mode::Outline);
    // The number 1 selects the second enumerator, Outline. A null shape is accepted and needs no
    // "$type".
    EXPECT_EQ(parser.ParseJson<Drawing>(R"({"mode": 1, "shape": null})").mode, Drawing::Mode::Outline);
    // Writing puts the class name back, so the text can be read again through the same allow list.
    EXPECT_EQ(engine::serial::ToJson(drawing)["shape"]["$type"], "Circle");

    struct Case {
        const char* json;
        const char* problem;
    };
    // The cases are a real class that is not allowed, a name that is no Shape, a missing "$type",
    // a bad value inside an allowed class and an unknown enum name. For the bad value the message
    // gives the full path, "shape.radius".
    const Case refused[] = {
        {R"({"shape": {"$type": "Square", "side": 2}})", "the type 'Square' is not allowed for Shape"},
        {R"({"shape": {"$type": "System.Diagnostics.Process, System"}})", "is not allowed for Shape"},
        {R"({"shape": {"radius": 2}})", "expected a \"$type\" naming the concrete class of Shape"},
        {R"({"shape": {"$type": "Circle", "radius": "big"}})", "Cannot read 'shape.radius'"},
        {R"({"mode": "Sideways"})", "Cannot read 'mode'"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.json);
        try {
            parser.ParseJson<Drawing>(c.json);
            ADD_FAILURE() << "parsed";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace gb::configs::test
