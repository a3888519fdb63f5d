/*
 * Checks the two wrappers that give the configuration code one interface over different sources: a
 * folder of text assets and a remote service. Both are used in the order FetchAsync, ApplyFetched,
 * then GetKeys and GetValue, and both turn the <NEWLINE> marker into a carriage return and line
 * feed. The remote side is played by a small table class, so no network is involved. The resource
 * root is global state that the fixture redirects and puts back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ConfigsTestSupport.h"
#include "engine/core/Error.h"
#include "engine/scene/Resources.h"
#include "game/configs/FirebaseRemoteConfigWrapper.h"
#include "game/configs/ResourcesConfigWrapper.h"
#include "game/configs/sdk/RemoteConfigError.h"
#include "support/TempDir.h"

namespace gb::configs::test {
namespace {
using engine::core::LogCapture;
namespace fs = std::filesystem;

// Points the resource loader at a folder of its own for the life of the test.
class ResourcesConfigWrapperTest : public ::testing::Test {
protected:
    ResourcesConfigWrapperTest() {
        fs::create_directories(assets / "Configs");
        engine::scene::Resources::SetRoot(assets.path());
    }
    // The root is static, so without this later tests would look for their assets in this test's
    // folder.
    ~ResourcesConfigWrapperTest() override { engine::scene::Resources::SetRoot(GB_DEFAULT_ASSETS_DIR); }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // call returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(assets / "Configs" / name) << text; }

    gb::test::TempDir assets;
};

TEST_F(ResourcesConfigWrapperTest, ServesEveryTextAssetByItsNameWithLineBreaksExpanded) {
    Write("names.json", R"(["A", "B"])");
    Write("greeting.txt", "Hello<NEWLINE>driver");
    Write("Level_1.json", "[]");
    ResourcesConfigWrapper wrapper;
    auto fetch = wrapper.FetchAsync();
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_FALSE(fetch.IsFaulted());
    EXPECT_TRUE(wrapper.ApplyFetched());
    // The keys are file names without their extension, in byte order, which puts the capital L
    // before the small g.
    EXPECT_EQ(wrapper.GetKeys(""), (std::vector<std::string>{"Level_1", "greeting", "names"}));
    EXPECT_EQ(wrapper.GetValue("greeting", "")->StringValue(), "Hello\r\ndriver");
    EXPECT_EQ(wrapper.GetValue("names", "")->StringValue(), R"(["A", "B"])");
    EXPECT_THROW(wrapper.GetValue("level_1", ""), KeyNotFoundError);  // names keep their case here
}

// The extension is not part of the key, so both files claim "names". The failure does not reach
// the caller of StartFetching; it shows in the fetcher's state and in the log.
TEST_F(ResourcesConfigWrapperTest, TwoAssetsOfOneNameFailTheFetch) {
    Write("names.json", "[]");
    Write("names.txt", "[]");
    LogCapture log;
    auto wrapper = std::make_shared<ResourcesConfigWrapper>();
    auto fetcher = ConfigFetcher::Create("Resources Configs", "Resources Configs");
    fetcher->SetServiceWrapper(wrapper);
    fetcher->StartFetching();
    EXPECT_FALSE(fetcher->IsLoaded());
    EXPECT_TRUE(fetcher->GetAllConfigPairs().empty());
    EXPECT_TRUE(log.Contains("Remote config loading error: canceled = False, faulted = True, timedOut = False"));
    EXPECT_TRUE(log.Contains("ArgumentError: An item with the same key has already been added. Key: names"));
}

// A remote service that answers from a fixed table.
class TableRemoteConfig : public sdk::IRemoteConfig {
public:
    engine::async::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override {
        // Kept so that the test can see which expiration the wrapper passed on.
        expiration = cacheExpiration;
        return engine::async::Task<void>::CompletedTask();
    }
    bool Activate() override { return true; }
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override {
        // Only the empty prefix has keys here; any other prefix gives an empty list.
        return prefix.empty() ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{};
    }
    std::string GetValue(const std::string& key) const override { return key == "a" ? "x<NEWLINE>y" : ""; }
    std::chrono::seconds expiration{0};
};

TEST(FirebaseRemoteConfigWrapperTest, ForwardsToTheServiceAndLogsItsErrorCode) {
    LogCapture log;
    auto service = std::make_shared<TableRemoteConfig>();
    FirebaseRemoteConfigWrapper wrapper(service);
    wrapper.FetchAsync();
    // The wrapper's FetchAsync takes no expiration, so the hour is its own choice.
    EXPECT_EQ(service->expiration, std::chrono::hours(1));
    EXPECT_TRUE(wrapper.ApplyFetched());
    EXPECT_EQ(wrapper.GetKeys(""), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.Contains("<color=yellow>Keys from FBRC</color>: a, b"));
    EXPECT_EQ(wrapper.GetValue("a", "")->StringValue(), "x\r\ny");

    // A RemoteConfigError gets an additional line with its numeric code, here 3 for Server, before
    // the details. An error of another type, such as the IoError below, is still logged with its
    // type and message.
    wrapper.LogExceptionDetails(
        std::make_exception_ptr(sdk::RemoteConfigError(sdk::RemoteConfigError::Server, "HTTP 500")));
    EXPECT_TRUE(log.Contains("Firebase remote configs error code 3. See next error for exception details."));
    EXPECT_TRUE(log.Contains("RemoteConfigError: HTTP 500"));
    wrapper.LogExceptionDetails(std::make_exception_ptr(IoError("disk")));
    EXPECT_TRUE(log.Contains("IoError: disk"));

    // Without a service the fetch completes at once with nothing.
    FirebaseRemoteConfigWrapper absent(nullptr);
    // Reading a key gives a value with empty text here, whereas the resources wrapper throws
    // KeyNotFoundError for a key it does not have.
    EXPECT_TRUE(absent.FetchAsync().IsCompleted());
    EXPECT_FALSE(absent.ApplyFetched());
    EXPECT_TRUE(absent.GetKeys("").empty());
    EXPECT_EQ(absent.GetValue("a", "")->StringValue(), "");
}

}  // namespace
}  // namespace gb::configs::test
