/*
 * Checks when the config cache keeps a stored value and when it takes a fresh one, how it joins
 * several configs under a prefix, and how app versions are parsed and compared. CacheUnderTest
 * puts a cache on top of a fetcher with scripted server answers and shipped defaults; tests plant
 * older entries with Cache or Serialize and then ask through GetOrUpdateConfig. That call both
 * returns a value and may change what is stored, so many tests check the result and the stored
 * entries. The version tests stand apart and use the engine's preferences.
 */
#include <gtest/gtest.h>

#include "ConfigsTestSupport.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/serial/Json.h"
#include "game/configs/ConfigCache.h"
#include "game/configs/MetaExtractor.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::configs::test {
namespace {
using engine::core::LogCapture;

// A cache over a remote fetcher whose server answers `server` and whose defaults are `shipped`.
struct CacheUnderTest {
    CacheUnderTest(Pairs server, Pairs shipped = {}, std::string version = "1.0.0", bool isNewVersion = false) {
        fetcher = StartedFetcher(std::make_shared<ScriptedService>(std::move(server)), std::move(shipped));
        container.Bind<IMetaExtractor>().To<MetaExtractor>().AsSingle();
        container.Bind<IVersionProvider>().FromInstance(
            std::make_shared<FixedVersionProvider>(std::move(version), isNewVersion));
        cache = std::make_shared<ConfigCache>();
        // The provider is set by hand because the container has no binding for it; this and the
        // injection come before Initialize.
        cache->Provider = fetcher;
        container.Inject(*cache);
        cache->Initialize();
    }
    // Plants an entry as if an earlier launch had stored it. The whole save is read, changed and
    // written back, so other keys stay and an existing entry under this key is replaced.
    void Cache(const std::string& key, const std::string& value, ConfigMeta meta) {
        CacheSave save = cache->Deserialize();
        save.configs[key] = Config{std::move(meta), value};
        cache->Serialize(save);
    }

    engine::di::Container container;
    std::shared_ptr<ConfigFetcher> fetcher;
    std::shared_ptr<ConfigCache> cache;
};

// Builds a meta with just the fields the replacement rules look at; the A/B test fields keep their
// defaults.
ConfigMeta Meta(const char* type, int priority = 0, std::optional<std::string> appVersion = {}) {
    ConfigMeta meta;
    meta.type = type;
    meta.priority = priority;
    meta.appVersion = std::move(appVersion);
    return meta;
}

TEST(ConfigCacheTest, AFreshValueReplacesTheCachedOneExactlyWhereTheRulesSaySo) {
    struct Case {
        const char* name;
        ConfigMeta cached;
        const char* freshMeta;
        const char* version;
        bool isNewVersion;
        bool replaced;
    };
    // Priority decides first: a higher one replaces and a lower one never does. At equal priority
    // the type decides, with every_time and single_version above forever, and forever above an
    // unknown type. Between two single_version values an app update is needed. A concrete_version
    // replaces only when its version is the running one, where 1.4 equals 1.4.0, and otherwise
    // loses without a look at the rank. A meta without a type counts as forever.
    const Case cases[] = {
        {"every_time over forever", Meta("forever"), R"({"type":"every_time"})", "1.0.0", false, true},
        {"higher priority wins over any type", Meta("forever", 1), R"({"type":"forever","priority":2})", "1.0.0", false,
         true},
        {"lower priority never wins", Meta("forever", 5), R"({"type":"every_time","priority":3})", "1.0.0", false,
         false},
        {"single_version after an update", Meta("single_version"), R"({"type":"single_version"})", "1.0.0", true, true},
        {"single_version without an update", Meta("single_version"), R"({"type":"single_version"})", "1.0.0", false,
         false},
        {"single_version over forever by rank", Meta("forever"), R"({"type":"single_version"})", "1.0.0", false, true},
        {"concrete_version of the running version", Meta("every_time"),
         R"({"type":"concrete_version","appVersion":"1.4"})", "1.4.0", false, true},
        {"concrete_version of another version never falls back to the rank", Meta("forever"),
         R"({"type":"concrete_version","appVersion":"1.4.0"})", "1.5.0", false, false},
        {"forever under every_time", Meta("every_time"), R"({"type":"forever"})", "1.0.0", false, false},
        {"forever over an unknown type", Meta("weird"), R"({"type":"forever"})", "1.0.0", false, true},
        {"equal forever keeps the cached one", Meta("forever"), R"({"priority":0})", "1.0.0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server sends the meta as a prefix in front of the value. The expected results
        // contain the value alone, so the prefix has to be stripped.
        CacheUnderTest t({{"key", std::string("_meta:") + c.freshMeta + "[\"fresh\"]"}}, {}, c.version, c.isNewVersion);
        t.Cache("key", "[\"cached\"]", c.cached);
        EXPECT_EQ(t.cache->GetOrUpdateConfig("key", false), c.replaced ? "[\"fresh\"]" : "[\"cached\"]");
        // The stored entry has to match the returned value; a fresh value that was returned but
        // not stored would be lost at the next launch.
        EXPECT_EQ(t.cache->Deserialize().configs.at("key").value, c.replaced ? "[\"fresh\"]" : "[\"cached\"]");
    }
}

TEST(ConfigCacheTest, KeepsOnlyWhatTheRemoteServiceSupplied) {
    CacheUnderTest t({{"remote_only", "[1]"}}, {{"shipped_only", "[2]"}, {"kept", "[3]"}});
    // The type every_time would give way to another every_time value, but the fresh one here is a
    // shipped default, so the rules are not what protects the entry.
    t.Cache("kept", "[\"from an earlier launch\"]", Meta("every_time"));

    EXPECT_EQ(t.cache->GetOrUpdateConfig("remote_only", false), "[1]");
    EXPECT_EQ(t.cache->GetOrUpdateConfig("shipped_only", false), "[2]");
    // A shipped default never replaces what the service once sent.
    EXPECT_EQ(t.cache->GetOrUpdateConfig("kept", false), "[\"from an earlier launch\"]");

    auto stored = t.cache->Deserialize().configs;
    EXPECT_EQ(stored.count("remote_only"), 1u);
    // Storing a shipped default would be harmful: the copy could outlive an app update that ships
    // a different one.
    EXPECT_EQ(stored.count("shipped_only"), 0u);
    EXPECT_EQ(t.cache->OriginOf("kept", false).source, ConfigCache::kSourceName);
    EXPECT_EQ(t.cache->OriginOf("remote_only", false).source, "Remote");
    EXPECT_EQ(t.cache->OriginOf("shipped_only", false).source, "Shipped");
}

TEST(ConfigCacheTest, AJoinIsCachedPartByPartAndOnlyWhereTheServiceSuppliedThePart) {
    CacheSave stored;
    {
        // The service adds one level to the shipped tutorial.
        CacheUnderTest first({{"level_99_extra", R"([{"areaId": "Remote"}])"}},
                             {{"level_00_tutorial", R"([{"areaId": "OldArea"}])"}});
        // The parts are joined in key order, level_00 before level_99, whichever source they come
        // from.
        EXPECT_EQ(first.cache->GetOrUpdateConfig("level_", true), R"([{"areaId": "OldArea"},{"areaId": "Remote"}])");
        stored = first.cache->Deserialize();
    }
    // Only the part from the service is stored, under its own key and not under the prefix
    // "level_".
    EXPECT_EQ(stored.configs.size(), 1u);
    EXPECT_EQ(stored.configs.at("level_99_extra").value, R"([{"areaId": "Remote"}])");

    // A later version moves the tutorial; the service no longer sends its level.
    CacheUnderTest next({}, {{"level_00_tutorial", R"([{"areaId": "NewArea"}])"}});
    // Hands the first launch's entries to the second, where the service sends nothing. The
    // tutorial then comes from the new defaults and the extra level from the cache.
    next.cache->Serialize(stored);
    EXPECT_EQ(next.cache->GetOrUpdateConfig("level_", true), R"([{"areaId": "NewArea"},{"areaId": "Remote"}])");
    // One cached part is enough for the whole join to be reported as coming from the cache.
    EXPECT_EQ(next.cache->OriginOf("level_", true).source, ConfigCache::kSourceName);
    EXPECT_EQ(next.cache->GetConfig("level_", true)->value, R"([{"areaId": "NewArea"},{"areaId": "Remote"}])");

    // The whole join an earlier build cached under the prefix is dropped, shipped parts and all.
    CacheUnderTest healed({}, {{"level_00_tutorial", R"([{"areaId": "NewArea"}])"}});
    // Without the removal the old join would hide the moved tutorial, since "level_" itself would
    // be found as a cached entry.
    healed.Cache("level_", R"([{"areaId": "OldArea"}])", Meta("forever"));
    EXPECT_EQ(healed.cache->GetOrUpdateConfig("level_", true), R"([{"areaId": "NewArea"}])");
    EXPECT_EQ(healed.cache->Deserialize().configs.count("level_"), 0u);
    EXPECT_EQ(healed.cache->OriginOf("level_", true).source, "Shipped");
}

TEST(ConfigCacheTest, EmptyArraysAnywhereInAJoinAddNothing) {
    const char* const a = R"([{"n": 1}])";
    // The space between these two elements shows up in the expected join, while the commas between
    // parts have none: the texts are spliced as they are and not parsed and printed again.
    const char* const b = R"([{"n": 2}, {"n": 3}])";
    // The empty part stands first, in the middle and last, as each place could leave a stray comma
    // of its own. The middle one also has blanks around and inside its brackets.
    const Pairs cases[] = {
        {{"level_a", "[]"}, {"level_b", a}, {"level_c", b}},
        {{"level_a", a}, {"level_b", " [ ] "}, {"level_c", b}},
        {{"level_a", a}, {"level_b", b}, {"level_c", "[]"}},
    };
    for (const Pairs& server : cases) {
        SCOPED_TRACE(server[0].second + server[1].second + server[2].second);
        CacheUnderTest t(server);
        EXPECT_EQ(t.fetcher->GetMultiConfigOf("level_"), R"([{"n": 1},{"n": 2}, {"n": 3}])");
        EXPECT_EQ(t.cache->GetOrUpdateConfig("level_", true), R"([{"n": 1},{"n": 2}, {"n": 3}])");
        // A leading, doubled or trailing comma would make the parser throw here.
        EXPECT_NO_THROW(engine::serial::ParseJson(t.cache->GetOrUpdateConfig("level_", true)));
    }
    CacheUnderTest onlyEmpty(Pairs{{"level_a", "[]"}, {"level_b", "  "}});
    // A blank text counts as empty like "[]", and with nothing to join the result is still a valid
    // empty array.
    EXPECT_EQ(onlyEmpty.fetcher->GetMultiConfigOf("level_"), "[]");
}

TEST(ConfigCacheTest, KeysAreCaseSensitiveWhileTheProviderFoldsThem) {
    CacheUnderTest t(Pairs{{"Levels_Order", "[1]"}});
    EXPECT_EQ(t.cache->GetOrUpdateConfig("Levels_Order", false), "[1]");
    EXPECT_EQ(t.cache->GetOrUpdateConfig("levels_order", false), "[1]");
    // The provider answers both spellings with the same value, but the cache files each under the
    // key as it was asked, which makes two entries.
    EXPECT_EQ(t.cache->Deserialize().configs.size(), 2u);
}

TEST(ConfigCacheTest, ProviderAndMetaFailuresAreLoggedAndNeverStopTheLookup) {
    LogCapture log;
    // The meta object is never closed, so it cannot be separated from a value.
    CacheUnderTest t(Pairs{{"broken_meta", "_meta:{\"priority\": [1]"}});

    // With neither a provider value nor a cached one the lookup ends in KeyNotFoundError, after
    // the provider's failure has been logged. GetConfig reports the same absence with an empty
    // result instead.
    EXPECT_THROW(t.cache->GetOrUpdateConfig("missing", false), KeyNotFoundError);
    EXPECT_TRUE(log.Contains("Failed to fetch config from provider: missing"));
    EXPECT_FALSE(t.cache->GetConfig("missing", false));

    // The text is returned whole, prefix included, and is cached with a default meta, so a bad
    // meta costs the rules but not the value.
    EXPECT_EQ(t.cache->GetOrUpdateConfig("broken_meta", false), "_meta:{\"priority\": [1]");
    EXPECT_TRUE(
        log.ContainsPart("Failed to parse config with key: broken_meta. Please check that config has valid "
                         "meta or no meta at all.\n"));
    EXPECT_EQ(t.cache->Deserialize().configs.at("broken_meta").meta, ConfigMeta{});
}

TEST(VersionProviderTest, ParsesVersionTextsPartByPart) {
    struct Case {
        const char* text;
        AppVersion version;
    };
    // Missing or unreadable parts become 0 without affecting the others, so "a.5" is 0.5.0, and a
    // number too large for its part also gives 0. Parts after the third are ignored. Blanks and a
    // leading sign are accepted, which allows -1.
    const Case cases[] = {
        {"", {0, 0, 0}},     {"1", {1, 0, 0}},      {"1.10", {1, 10, 0}},  {"1.2.3.4", {1, 2, 3}},
        {"a.5", {0, 5, 0}},  {" 2 . 3", {2, 3, 0}}, {"+4.-1", {4, -1, 0}}, {"1.99999999999", {1, 0, 0}},
        {"1..2", {1, 0, 2}},
    };
    VersionProvider provider;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(provider.ParseVersionString(c.text), c.version);
    }
    // Parts compare as numbers, so 10 is greater than 9; compared as text, 1.10 would come before
    // 1.9.5.
    EXPECT_GT(provider.ParseVersionString("1.10"), provider.ParseVersionString("1.9.5"));
}

TEST(VersionProviderTest, AnUpdateIsALaunchWithAGreaterVersionThanTheLastOne) {
    struct Case {
        std::optional<std::string> stored;
        const char* current;
        bool isNew;
    };
    // A first launch has nothing stored and counts as an update. 1.10 and 1.10.0 are equal, so
    // that is none, and neither is going back from 2.0. "garbage" parses as 0.0.0, which any
    // positive version exceeds.
    const Case cases[] = {
        {std::nullopt, "1.0.0", true}, {"1.9.5", "1.10", true},  {"1.10", "1.10.0", false},
        {"2.0", "1.10", false},        {"garbage", "1.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        gb::test::HeadlessEngine host;
        host.engine->info().version = c.current;
        // Stored before Initialize, which compares it with the current version and then overwrites
        // it.
        if (c.stored) host.engine->preferences().SetString(VersionProvider::Key, *c.stored);
        gb::test::EngineContainer container{host};
        auto provider = container.Instantiate<VersionProvider>();
        provider->Initialize();
        EXPECT_EQ(provider->IsNewVersion(), c.isNew);
        EXPECT_EQ(provider->CurrentVersion(), provider->ParseVersionString(c.current));
        // The current text is stored exactly as given, also after a step back to a lower version,
        // so the next launch compares with this one and not with the highest ever seen.
        EXPECT_EQ(host.engine->preferences().GetString(VersionProvider::Key), c.current);
    }
}

}  // namespace
}  // namespace gb::configs::test
