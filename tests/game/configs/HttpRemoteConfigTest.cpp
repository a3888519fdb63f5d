/*
 * Exercises HttpRemoteConfig from document parsing through fetching, storing and activating to
 * shutdown, against a local HTTP server. A fetch runs with a thread pool and is pumped to
 * completion on the thread marked as main; its values become readable only after Activate(). A
 * successful fetch also leaves a store file that a later service with the same path can answer
 * from. The tests tell a stored answer from a network one by the server's request count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "ConfigsTestSupport.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Resources.h"
#include "game/configs/sdk/HttpRemoteConfig.h"
#include "game/configs/sdk/RemoteConfigError.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace gb::configs::sdk {
namespace {
using namespace std::chrono_literals;
using configs::test::PumpUntil;
using gb::test::LocalHttpServer;
using Values = HttpRemoteConfig::Values;

TEST(HttpRemoteConfigTest, ReadsFlatDocumentsAndExportedTemplates) {
    // In a flat document a string value is taken as it is, other values are written as compact
    // JSON and a null drops its key: 3 becomes "3", false becomes "false", and "gone" is absent
    // from the result.
    EXPECT_EQ(
        HttpRemoteConfig::ParseDocument(
            R"({"names": "[\"A\"]", "levels_order": {"CyclingEnabled": true}, "count": 3, "off": false,
                      "gone": null})"),
        (Values{
            {"count", "3"}, {"levels_order", R"({"CyclingEnabled":true})"}, {"names", R"(["A"])"}, {"off", "false"}}));
    // A template yields the default values only. The "android" value "{}" is ignored, "names" has
    // no value of its own and is left out, and "level_9" is lifted out of its group. The
    // interstitial text keeps the space after its colon, which shows that string values are not
    // reformatted.
    EXPECT_EQ(HttpRemoteConfig::ParseDocument(R"({
        "conditions": [{"name": "android", "expression": "device.os == 'android'"}],
        "parameters": {
            "interstitial": {"defaultValue": {"value": "{\"LevelToShowAd\": 5}"},
                             "conditionalValues": {"android": {"value": "{}"}}},
            "names": {"defaultValue": {"useInAppDefault": true}}
        },
        "parameterGroups": {"levels": {"parameters": {"level_9": {"defaultValue": {"value": "[]"}}}}},
        "version": {"versionNumber": "12"}})"),
              (Values{{"interstitial", R"({"LevelToShowAd": 5})"}, {"level_9", "[]"}}));

    // "[1, 2]" and "\"text\"" are valid JSON, yet they are refused like the damaged inputs because
    // the top level must be an object.
    for (const char* broken : {"", "garbage", "[1, 2]", "\"text\"", "{\"a\": 1"}) {
        SCOPED_TRACE(broken);
        try {
            HttpRemoteConfig::ParseDocument(broken);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test by itself.
            ADD_FAILURE() << "parsed";
        } catch (const RemoteConfigError& e) {
            EXPECT_EQ(e.ErrorCode(), RemoteConfigError::InvalidDocument);
        }
    }
}

TEST(HttpRemoteConfigTest, AValueNestedTooDeeplyIsRefusedNotWritten) {
    // About 140 KB, well under the body cap: writing the value out as text would overflow the stack.
    const std::string deep = std::string(70'000, '[') + std::string(70'000, ']');
    // The same nested value is tried in the flat form and in the template form, since both have to
    // apply the depth limit.
    for (const std::string& document : {R"({"levels_order": )" + deep + "}",
                                        R"({"parameters": {"names": {"defaultValue": {"value": )" + deep + "}}}}"}) {
        try {
            HttpRemoteConfig::ParseDocument(document);
            ADD_FAILURE() << "parsed";
        } catch (const RemoteConfigError& e) {
            EXPECT_EQ(e.ErrorCode(), RemoteConfigError::InvalidDocument);
            EXPECT_STREQ(e.what(), "The remote configuration is not JSON. Invalid JSON: nested deeper than 64 levels");
        }
    }
}

class HttpRemoteConfigFetchTest : public ::testing::Test {
protected:
    // Runs before each test body, so the thread that pumps the tasks is the one marked as main.
    HttpRemoteConfigFetchTest() { engine::async::MainThread::SetCurrentAsMain(); }

    // Fetches and activates; the fetch's error, or nothing.
    std::exception_ptr FetchAndActivate(HttpRemoteConfig& service, std::chrono::seconds expiration = 1h) {
        auto task = service.FetchAsync(expiration);
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        // A faulted fetch returns before Activate() is called, which leaves the caller free to
        // check what Activate() does after a failure.
        if (task.IsFaulted()) return task.Exception();
        // Activation has to succeed for an answer taken from the store as well as for one from the
        // server.
        EXPECT_TRUE(service.Activate());
        return nullptr;
    }
    // An exception_ptr can be inspected only by rethrowing it. The result -1 marks an exception
    // that is not a RemoteConfigError.
    static int CodeOf(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const RemoteConfigError& e) {
            return e.ErrorCode();
        } catch (...) {
            return -1;
        }
    }
    // Services made here share one store file, so the second one in a test sees what the first one
    // stored.
    HttpRemoteConfig Service(const std::string& path) {
        return HttpRemoteConfig(pool, server.Url(path), RemoteConfigSettings{}, dir / HttpRemoteConfig::kStoreFileName);
    }

    LocalHttpServer server;
    gb::test::TempDir dir;
    // Declared last and so destroyed first: the pool goes while the server and the folder still
    // exist.
    engine::async::ThreadPool pool{2};
};

TEST_F(HttpRemoteConfigFetchTest, ActivatesTheFetchedValuesAndAnswersFromTheStoredOneWithinTheExpiration) {
    server.Set("/rc", {200, R"({"level_1": "[1]", "level_2": "[2]", "names": "[]"})"});
    auto service = Service("/rc");
    EXPECT_FALSE(service.Activate());  // nothing fetched yet
    ASSERT_FALSE(FetchAndActivate(service));
    // The prefix selects the two level keys and leaves out "names".
    EXPECT_EQ(service.GetKeysByPrefix("level_"), (std::vector<std::string>{"level_1", "level_2"}));
    EXPECT_EQ(service.GetValue("names"), "[]");
    // An unknown key reads as an empty string; it does not throw.
    EXPECT_EQ(service.GetValue("missing"), "");
    EXPECT_FALSE(service.Activate());  // activated already
    EXPECT_EQ(server.requests(), 1);

    // The server breaks; a fetch within the hour is answered from the stored document.
    server.Set("/rc", {500, "down"});
    // A new object has nothing in memory, so "[2]" can only come from the store file. The request
    // count staying at 1 confirms it.
    auto again = Service("/rc");
    ASSERT_FALSE(FetchAndActivate(again));
    EXPECT_EQ(again.GetValue("level_2"), "[2]");
    EXPECT_EQ(server.requests(), 1);

    // Past the expiration the server is asked again.
    auto expired = Service("/rc");
    // With an expiration of zero the stored document is too old at once, so the request goes out
    // and meets the 500. The stale values are not used as a substitute: the key list below stays
    // empty.
    EXPECT_EQ(CodeOf(FetchAndActivate(expired, 0s)), RemoteConfigError::Server);
    EXPECT_EQ(server.requests(), 2);
    EXPECT_TRUE(expired.GetKeysByPrefix("").empty());

    // Another address never reuses this one's answer.
    server.Set("/other", {200, R"({"names": "[\"B\"]"})"});
    auto other = Service("/other");
    ASSERT_FALSE(FetchAndActivate(other));
    EXPECT_EQ(other.GetValue("names"), "[\"B\"]");
    // The count going from 2 to 3 shows that the second address was really asked.
    EXPECT_EQ(server.requests(), 3);
}

TEST_F(HttpRemoteConfigFetchTest, AStoredAnswerFromTheFutureOrBrokenIsNotTrusted) {
    server.Set("/rc", {200, R"({"names": "[\"fresh\"]"})"});
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(engine::core::Clock::UtcNow().time_since_epoch()).count();
    // The stored address matches the one requested, so only the time can disqualify the first two
    // texts: one lies an hour ahead, the other is not a number. The third is not JSON at all.
    const std::string stored[] = {
        R"({"url": ")" + server.Url("/rc") + R"(", "fetchedAt": )" + std::to_string(now + 3600) +
            R"(, "values": {"names": "[\"old\"]"}})",
        R"({"url": ")" + server.Url("/rc") + R"(", "fetchedAt": "soon", "values": {}})",
        "not json",
    };
    for (const auto& text : stored) {
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the service looks for it. Truncating also replaces what the previous round's
        // fetch stored.
        std::ofstream(dir / HttpRemoteConfig::kStoreFileName, std::ios::trunc) << text;
        auto service = Service("/rc");
        ASSERT_FALSE(FetchAndActivate(service));
        EXPECT_EQ(service.GetValue("names"), "[\"fresh\"]");
    }
}

TEST_F(HttpRemoteConfigFetchTest, FailuresFaultTheFetchWithTheServicesErrorCode) {
    server.Set("/broken", {500, "oops"});
    server.Set("/garbage", {200, "<html>not json</html>", "text/html"});
    struct Case {
        std::string url;
        int code;
    };
    // The server is destroyed at the end of the inner block, which leaves a well-formed address
    // that nobody is expected to answer.
    std::string closedUrl;
    {
        LocalHttpServer closed;
        closedUrl = closed.Url("/rc");
    }
    // An HTML page sent with status 200 counts as a bad document, while an error status counts as
    // a server error whatever the body says. Nothing was set for "/missing".
    const Case cases[] = {
        {server.Url("/broken"), RemoteConfigError::Server},
        {server.Url("/garbage"), RemoteConfigError::InvalidDocument},
        {server.Url("/missing"), RemoteConfigError::Server},
        {closedUrl, RemoteConfigError::Network},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        RemoteConfigSettings settings;
        // Bounds each request to two seconds, so an address without an answer cannot hold up the
        // test for long.
        settings.requestTimeoutMilliseconds = 2000;
        HttpRemoteConfig service(pool, c.url, settings, dir / HttpRemoteConfig::kStoreFileName);
        auto error = FetchAndActivate(service);
        EXPECT_EQ(CodeOf(error), c.code);
        EXPECT_FALSE(service.Activate());
        // The cases share one folder, so a store file written after a failure would also reach the
        // next case.
        EXPECT_FALSE(std::filesystem::exists(dir / HttpRemoteConfig::kStoreFileName));
    }
}

TEST(HttpRemoteConfigDefaultTest, ExistsOnlyWhenAnAddressIsConfigured) {
    gb::test::HeadlessEngine host;
    EXPECT_EQ(HttpRemoteConfig::DefaultInstance(*host.engine), nullptr);  // the shipped settings have no address

    auto settings = engine::scene::Resources::Load<RemoteConfigSettings>("Settings/RemoteConfigSettings");
    ASSERT_TRUE(settings);
    // The change is made on the loaded settings object itself, and DefaultInstance sees it, so
    // both work on the same shared object.
    settings->url = "http://127.0.0.1:9/rc";
    EXPECT_NE(HttpRemoteConfig::DefaultInstance(*host.engine), nullptr);

    // The settings still hold a usable address at this point. The error shows that the override
    // takes precedence over them.
    HttpRemoteConfig::SetUrlOverride("ftp://127.0.0.1/rc");
    try {
        HttpRemoteConfig::DefaultInstance(*host.engine);
        ADD_FAILURE() << "an unusable address was taken";
    } catch (const RemoteConfigError& e) {
        EXPECT_EQ(e.ErrorCode(), RemoteConfigError::InvalidAddress);
    }
    HttpRemoteConfig::SetUrlOverride("");
    EXPECT_EQ(HttpRemoteConfig::DefaultInstance(*host.engine), nullptr);  // an empty override turns the service off
    // The override is static and would outlive this test, so it is removed for the tests that
    // follow.
    HttpRemoteConfig::SetUrlOverride(std::nullopt);
}

TEST(HttpRemoteConfigQuitTest, AFetchStillWaitingWhenThePoolStopsIsGivenUpAndNeverApplied) {
    engine::async::MainThread::SetCurrentAsMain();
    LocalHttpServer server;
    // The server holds the answer for 60 seconds and the request timeout is just as long, so
    // stopping the pool is what ends the fetch in a normal run.
    server.Set("/rc", {200, R"({"level_1": "[1]"})", "application/json", 60s});
    gb::test::TempDir dir;
    RemoteConfigSettings settings;
    settings.requestTimeoutMilliseconds = 60000;

    // Both are declared outside the block below because they are inspected after the pool is gone.
    std::optional<engine::async::Task<void>> fetch;
    std::optional<HttpRemoteConfig> service;
    {
        engine::async::ThreadPool pool(2);
        service.emplace(pool, server.Url("/rc"), settings, dir / HttpRemoteConfig::kStoreFileName);
        fetch = service->FetchAsync(1h);
        // Waits up to about five seconds for the request to arrive, so that the pool stops with
        // the request under way and not before it was sent.
        for (int i = 0; i < 5000 && server.requests() == 0; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(server.requests(), 1);
    }  // the game quits: its pool stops while the server still holds the answer

    // Nothing is pumped here: the task must already be faulted once the pool's destructor has
    // returned.
    ASSERT_TRUE(fetch->IsFaulted());
    try {
        std::rethrow_exception(fetch->Exception());
    } catch (const RemoteConfigError& e) {
        EXPECT_EQ(e.ErrorCode(), RemoteConfigError::Network);
        // The network code alone could also mean another connection failure, so the message is
        // checked for the cancellation text.
        EXPECT_NE(std::string(e.what()).find(engine::net::HttpClient::kCanceled), std::string::npos) << e.what();
    }
    EXPECT_FALSE(service->Activate());
    EXPECT_FALSE(std::filesystem::exists(dir / HttpRemoteConfig::kStoreFileName));
}

}  // namespace
}  // namespace gb::configs::sdk
