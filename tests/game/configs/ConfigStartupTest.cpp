/*
 * Boots the whole game without a display and checks where each setting ends up coming from: the
 * shipped files, a remote answer or the cache of an earlier launch. A test that needs a remote
 * side first gives a LocalHttpServer its reply, then Boot sets the wait time and address and
 * starts the game. StepUntilApplied runs frames until ConfigFillReport says the settings are
 * filled, and only then are values, sources, log lines and the cache file inspected. The address
 * override is set through a static call and so outlives a single engine, which is why the fixture
 * clears it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/StateDump.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Resources.h"
#include "game/Gearbrawl.h"
#include "game/ads/InterstitialConfig.h"
#include "game/configs/CacheIoWorker.h"
#include "game/configs/CacheSaver.h"
#include "game/configs/ConfigFetchingSettings.h"
#include "game/configs/ConfigFillReport.h"
#include "game/configs/FetcherOrigin.h"
#include "game/configs/IConfigFetcher.h"
#include "game/configs/sdk/HttpRemoteConfig.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelsSettingsConfig.h"
#include "game/wallet/WalletConfig.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"

namespace gb::configs::test {
namespace {
using namespace std::chrono_literals;
using engine::core::LogLevel;
using gb::test::LocalHttpServer;
namespace fs = std::filesystem;

constexpr const char* kRemote = "Firebase Remote Configs";
constexpr const char* kShipped = "Resources Configs";
// Logged when an answer comes in after the deadline. Its absence and later appearance tell a test
// on which side of the late answer it stands.
constexpr const char* kLateAnswer = "Remote config loading error: canceled = False, faulted = False, timedOut = True";

// The whole game started headless, with the remote configuration at `url` (none by default).
class ConfigStartupTest : public ::testing::Test {
protected:
    // Start-up is let finish: an application torn down in the middle of it leaves its run behind.
    ~ConfigStartupTest() override {
        // Without a container there is no start-up to finish. The host is still alive here,
        // because members are destroyed after the destructor's body.
        if (host.appContainer()) StepUntil([this] { return GameStarted(host); });
        sdk::HttpRemoteConfig::SetUrlOverride(std::nullopt);
    }
    // Takes the engine as a parameter because one test runs a second engine beside the host. A
    // container or awaiter that does not exist yet counts as not started.
    static bool GameStarted(gb::test::HeadlessEngine& engine) {
        auto* app = engine.appContainer();
        auto* awaiter = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }

    // A failed ASSERT only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well. The wait time and address must both be set before Gearbrawl::Boot, which
    // begins the start-up that uses them.
    void Boot(std::optional<std::string> url = std::nullopt, int waitMilliseconds = 5000) {
        auto settings = engine::scene::Resources::Load<ConfigFetchingSettings>("Settings/ConfigFetchingSettings");
        ASSERT_TRUE(settings);
        settings->remoteWaitMilliseconds = waitMilliseconds;
        sdk::HttpRemoteConfig::SetUrlOverride(std::move(url));
        Gearbrawl::Boot(*host.engine);
    }
    // Runs frames until `done` holds; frames are cheap, so each also gives worker threads a moment.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000) { return StepUntil(host, done, maxFrames); }
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more at the end, so the last frame counts too. It is therefore called many times and
    // should have no side effects. With a pause of at least 1 ms per frame, 6000 frames give
    // worker threads six seconds or more.
    static bool StepUntil(gb::test::HeadlessEngine& engine, const std::function<bool()>& done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine.Step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    // The container and the report appear only during start-up, so both are looked up again on
    // each frame and may be null.
    bool StepUntilApplied() {
        return StepUntil([this] {
            auto* app = host.appContainer();
            auto* report = app ? app->TryResolve<ConfigFillReport>() : nullptr;
            return report && report->IsApplied();
        });
    }
    // Dereferences the container unchecked, so it may be used only once start-up has created it,
    // for example after StepUntilApplied has succeeded.
    engine::di::Container& App() { return *host.appContainer(); }
    ConfigFillReport& Report() { return App().Resolve<ConfigFillReport>(); }
    std::optional<std::string> SourceOf(const char* object, const char* property) {
        return Report().SourceOf(object, property);
    }
    levels::LevelSettings& LevelSettings() { return *App().Resolve<levels::LevelBasedConfigs>().LevelSettings; }
    fs::path CacheFile() { return host.data / CacheIoWorker::kFileName; }
    // Shared check for replies that count as a failed fetch. The server is local to this function
    // and has to live until the settings are applied, since the request is made while frames run.
    void ExpectFailedFetch(LocalHttpServer::Reply reply, const char* errorCode) {
        LocalHttpServer server;
        server.Set("/rc", std::move(reply));
        ASSERT_NO_FATAL_FAILURE(Boot(server.Url("/rc")));
        ASSERT_TRUE(StepUntilApplied());
        EXPECT_TRUE(
            host.log.Contains("Remote config loading error: canceled = False, faulted = True, timedOut = False"));
        EXPECT_TRUE(host.log.ContainsPart(errorCode));
        // The failure must end the wait by itself. Reaching the shipped values through the timeout
        // would hide a failure that was not noticed.
        EXPECT_FALSE(host.log.Contains("Configs fetching timeout reached."));
        EXPECT_EQ(SourceOf("LevelBasedConfigs", "LevelSettings"), kShipped);
        EXPECT_EQ(SourceOf("InterstitialConfig", "General"), kShipped);
        EXPECT_FLOAT_EQ(LevelSettings().LevelEndDelay, 1.0f);
    }
    // A missing file reads as empty text here, so tests that expect an empty cache first check
    // that the file exists.
    CacheSave StoredCache() {
        std::ifstream in(CacheFile(), std::ios::binary);
        return CacheSaver::ParseCacheFile(std::string(std::istreambuf_iterator<char>(in), {}));
    }

    gb::test::HeadlessEngine host;
};

TEST_F(ConfigStartupTest, WithoutARemoteAddressEverySettingComesFromTheShippedFilesWithoutAnError) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(StepUntilApplied());
    // Runs some frames beyond the fill, so that errors logged shortly afterwards are caught as
    // well.
    host.Step(30);

    for (const auto& line : host.log.Texts(LogLevel::Error)) ADD_FAILURE() << line;
    EXPECT_TRUE(
        host.log.Contains("RC: Using Firebase Remote Configs as main configs provider, Resources Configs as "
                          "backup."));
    EXPECT_TRUE(host.log.Contains("Configs are already loaded, not waiting."));
    const auto report = Report().ToJson();
    // The cache is the first source asked even on a first launch. It has nothing to offer then, so
    // each entry below still comes from the shipped files.
    EXPECT_EQ(report["primary"], "Config cache");
    for (const auto& [object, properties] : report["settings"].items())
        for (const auto& [property, entry] : properties.items())
            EXPECT_EQ(entry["from"], kShipped) << object << "." << property;
    // Keeps the loop above from passing on an empty report.
    EXPECT_EQ(report["settings"].size(), 4u);

    auto& levels = App().Resolve<levels::LevelBasedConfigs>();
    ASSERT_TRUE(levels.LevelsOrder && levels.LevelConfigs && levels.Names);
    // Each level named in the tutorial or main order needs one config, so the two lengths must add
    // up to the number of configs.
    EXPECT_EQ(levels.LevelConfigs->size(),
              levels.LevelsOrder->TutorialLevelsOrder.size() + levels.LevelsOrder->MainLevelsOrder.size());
    EXPECT_TRUE(App().Resolve<levels::LevelsSettingsConfig>().LevelWeaponConfig);
    EXPECT_TRUE(App().Resolve<ads::InterstitialConfig>().General);
    EXPECT_FALSE(App().Resolve<wallet::WalletConfig>().Defaults.Currencies.empty());

    // Shipped values are not remote ones: the cache is written, and holds none of them.
    ASSERT_TRUE(fs::exists(CacheFile()));
    EXPECT_TRUE(StoredCache().configs.empty());
    EXPECT_EQ(engine::app::StateDump::Collect(*host.engine)["configs"], report);
}

TEST_F(ConfigStartupTest, RemoteValuesThatArriveInTimeFillTheSettingsAndAreCached) {
    LocalHttpServer server;
    // The two values arrive in different forms: levels_settings is a string that itself holds
    // JSON, Names is a plain array. Both must fill their settings.
    server.Set("/rc", {200, R"({"levels_settings": "{\"LevelEndDelay\": 9, \"LevelFailDelay\": 8}",
                                "Names": ["Remote Rita", "Remote Rob"]})"});
    ASSERT_NO_FATAL_FAILURE(Boot(server.Url("/rc")));
    ASSERT_TRUE(StepUntilApplied());

    EXPECT_FALSE(host.log.Contains("Configs fetching timeout reached."));
    EXPECT_FLOAT_EQ(LevelSettings().LevelEndDelay, 9);
    EXPECT_FLOAT_EQ(LevelSettings().LevelFailDelay, 8);
    EXPECT_FLOAT_EQ(LevelSettings().LevelCompleteDelay, 0);  // the remote object replaces the shipped one whole
    EXPECT_EQ(*App().Resolve<levels::LevelBasedConfigs>().Names,
              (std::vector<std::string>{"Remote Rita", "Remote Rob"}));
    EXPECT_EQ(SourceOf("LevelBasedConfigs", "LevelSettings"), kRemote);
    EXPECT_EQ(SourceOf("LevelBasedConfigs", "Names"), kRemote);
    EXPECT_EQ(SourceOf("LevelBasedConfigs", "LevelsOrder"), kShipped);
    EXPECT_TRUE(Report().ToJson()["remoteLoaded"]);

    ASSERT_TRUE(fs::exists(CacheFile()));
    const auto cached = StoredCache().configs;
    ASSERT_EQ(cached.count("levels_settings"), 1u);
    // The cache keeps the unescaped text of the value as sent, spaces included. A key the server
    // did not send, such as levels_order, is not cached.
    EXPECT_EQ(cached.at("levels_settings").value, R"({"LevelEndDelay": 9, "LevelFailDelay": 8})");
    EXPECT_EQ(cached.count("levels_order"), 0u);
}

TEST_F(ConfigStartupTest, AServerSlowerThanTheDeadlineNeverChangesThisRunsValues) {
    LocalHttpServer server;
    // The reply takes 1500 ms and the game waits 300 ms, so the settings are filled roughly 1200
    // ms before the answer arrives.
    server.Set("/rc", {200, R"({"levels_settings": "{\"LevelEndDelay\": 9}"})", "application/json", 1500ms});
    ASSERT_NO_FATAL_FAILURE(Boot(server.Url("/rc"), 300));
    ASSERT_TRUE(StepUntilApplied());

    EXPECT_TRUE(host.log.Contains("Configs fetching timeout reached."));
    // Proves that the values checked next were applied before the answer came, and not after it
    // was rejected.
    EXPECT_FALSE(host.log.Contains(kLateAnswer));
    EXPECT_TRUE(Report().ToJson()["remoteTimedOut"]);
    const float shipped = LevelSettings().LevelEndDelay;
    EXPECT_FLOAT_EQ(shipped, 1.0f);
    EXPECT_EQ(SourceOf("LevelBasedConfigs", "LevelSettings"), kShipped);

    // The second half starts once the late answer has been handled and the cache written. The
    // extra frames leave room for a wrong update to show itself.
    ASSERT_TRUE(StepUntil([&] { return host.log.Contains(kLateAnswer); }));
    ASSERT_TRUE(StepUntil([&] { return fs::exists(CacheFile()); }));
    host.Step(10);
    EXPECT_FLOAT_EQ(LevelSettings().LevelEndDelay, shipped);
    // The late answer left the remote fetcher's table as it was: the shipped text, exactly.
    auto valueIn = [&](FetcherOrigin origin) -> std::optional<std::string> {
        for (const auto& [key, value] : App().Resolve<IConfigFetcher>(origin).GetAllConfigPairs())
            if (key == "levels_settings") return value;
        return std::nullopt;
    };
    ASSERT_TRUE(valueIn(FetcherOrigin::Local));
    EXPECT_EQ(valueIn(FetcherOrigin::Remote), valueIn(FetcherOrigin::Local));
    EXPECT_EQ(StoredCache().configs.count("levels_settings"), 0u);
}

TEST_F(ConfigStartupTest, AServerErrorIsAFailedFetchAndTheShippedValuesApply) {
    // Here the HTTP status alone decides, giving code 3. The next test answers with status 200, so
    // only its unreadable body makes it fail, with code 4.
    ExpectFailedFetch({500, "internal error", "text/plain"}, "Firebase remote configs error code 3.");
}

TEST_F(ConfigStartupTest, AnAnswerThatIsNotJsonIsAFailedFetchAndTheShippedValuesApply) {
    ExpectFailedFetch({200, "<html>maintenance</html>", "text/html"}, "Firebase remote configs error code 4.");
}

TEST_F(ConfigStartupTest, ALaunchWithoutTheServerKeepsTheValueAnEarlierLaunchCached) {
    {
        // The inner scope ends the first launch completely, server included, before the second one
        // boots.
        gb::test::HeadlessEngine first;
        LocalHttpServer server;
        // The value carries a "_meta:" object in front of its own JSON. The metadata is split off:
        // LevelEndDelay still reads as 7, and the type is found in the cache entry.
        server.Set("/rc", {200, R"({"levels_settings": "_meta:{\"type\": \"every_time\"}{\"LevelEndDelay\": 7}"})"});
        // Boot works on the host only, so the first engine is given its address and started by
        // hand.
        sdk::HttpRemoteConfig::SetUrlOverride(server.Url("/rc"));
        Gearbrawl::Boot(*first.engine);
        // Both conditions are needed: the engine must not be torn down during start-up, and the
        // cache file must exist to be copied.
        ASSERT_TRUE(
            StepUntil(first, [&] { return GameStarted(first) && fs::exists(first.data / CacheIoWorker::kFileName); }));
        // The two engines have separate data folders, so copying the file stands in for storage
        // that survives between launches. It must happen before the host boots.
        fs::copy_file(first.data / CacheIoWorker::kFileName, CacheFile());
    }
    // Called without an address, which also clears the override left by the first launch. A
    // LevelEndDelay of 7 instead of the shipped 1 can then come only from the cache.
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(StepUntilApplied());
    EXPECT_FLOAT_EQ(LevelSettings().LevelEndDelay, 7);
    EXPECT_EQ(SourceOf("LevelBasedConfigs", "LevelSettings"), "Config cache");
    // The second launch must not drop the entry or its metadata just because no server answered.
    EXPECT_EQ(StoredCache().configs.at("levels_settings").meta.type, "every_time");
}

}  // namespace
}  // namespace gb::configs::test
