/*
 * Exercises ConfigFetcher on its own, with a ScriptedService playing the remote side. Hold or
 * FailAtOnce has to be called before StartedFetcher, because that helper sets the defaults and
 * starts the fetch in one go. A held fetch stays open until the test calls Answer, and a
 * TaskCompletionSource stands in for the deadline, so the order of answer and timeout is fixed by
 * the test and not by a clock. Results are read back through lookups, the fetcher's state flags,
 * the captured log and the service's count of applied fetches.
 */
#include <gtest/gtest.h>

#include "ConfigsTestSupport.h"
#include "engine/core/Error.h"
#include "game/configs/ConfigFetcher.h"

namespace gb::configs::test {
namespace {
using engine::async::Task;
using engine::async::TaskCompletionSource;
using engine::core::LogCapture;

// Lets a test compare the whole message of a std::exception. Anything thrown that does not derive
// from it passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(ConfigFetcherTest, KeysFoldCaseAndServerValuesOverwriteDefaultsInPlace) {
    // Both sides spell the first key differently, so it becomes one entry only if each spelling is
    // folded to lower case.
    auto service = std::make_shared<ScriptedService>(Pairs{{"Levels_Order", "remote"}, {"Extra", "x"}});
    auto fetcher = StartedFetcher(service, Pairs{{"levels_order", "local"}, {"names", "[]"}});

    EXPECT_TRUE(fetcher->IsLoaded());
    EXPECT_EQ(service->applied, 1);
    EXPECT_EQ(fetcher->GetConfigOf("LEVELS_ORDER"), "remote");
    // The server's key keeps the default's place; a new key goes to the end.
    EXPECT_EQ(fetcher->GetAllConfigPairs(), (Pairs{{"levels_order", "remote"}, {"names", "[]"}, {"extra", "x"}}));
    // The origin is kept per key: an overwritten default counts as coming from the service, while
    // an untouched one keeps the second name given to ConfigFetcher::Create.
    EXPECT_TRUE(fetcher->OriginOf("levels_order", false).fromService);
    EXPECT_EQ(fetcher->OriginOf("levels_order", false).source, "Remote");
    EXPECT_FALSE(fetcher->OriginOf("names", false).fromService);
    EXPECT_EQ(fetcher->OriginOf("names", false).source, "Shipped");
}

TEST(ConfigFetcherTest, AMissingKeyNamesEveryKnownKeySorted) {
    auto fetcher =
        StartedFetcher(std::make_shared<ScriptedService>(Pairs{{"zeta", "1"}, {"Alpha", "2"}, {"mid", "3"}}));
    // The table order is zeta, alpha, mid, so the message must sort its list. The requested key is
    // shown folded as well.
    EXPECT_EQ(ErrorOf([&] { fetcher->GetConfigOf("Missing"); }),
              "Config of missing wasn't found. Available configs are: alpha, mid, zeta");
    // ErrorOf checks only the text, so the exception type needs its own check.
    EXPECT_THROW(fetcher->GetConfigOf("missing"), KeyNotFoundError);
}

TEST(ConfigFetcherTest, MultiKeyLookupJoinsTheArraysOfEveryMatchingKeyInTableOrder) {
    struct Case {
        Pairs values;
        const char* prefix;
        const char* joined;
    };
    // In the first case the prefix folds to "level_". It matches level_1, level_2 and level_3 but
    // not levels_order, whose sixth character is "s", so that object is never joined. The blank
    // level_2 is skipped, and the spaces around the level_3 array are dropped, which leaves ids 1,
    // 2 and 3.
    const Case cases[] = {
        {{{"level_1", R"([{"id":1}])"},
          {"level_2", "  \t "},
          {"levels_order", R"({"a":1})"},
          {"level_3", R"(  [{"id":2},{"id":3}]  )"}},
         "Level_",
         R"([{"id":1},{"id":2},{"id":3}])"},
        {{{"part_a", "[1,2]"}, {"part_b", " [3] "}}, "part_", "[1,2,3]"},
        // An empty array adds no item wherever it stands.
        {{{"part_a", "[]"}, {"part_b", "[3]"}, {"part_c", "[4]"}}, "part_", "[3,4]"},
        {{{"part_a", "[3]"}, {"part_b", "[ ]"}, {"part_c", "[4]"}}, "part_", "[3,4]"},
        {{{"part_a", "[3]"}, {"part_b", "[4]"}, {"part_c", "[]"}}, "part_", "[3,4]"},
        {{{"other", "[1]"}}, "level_", "[]"},
        {{{"level_x", "   "}}, "level_", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joined);
        auto fetcher = StartedFetcher(std::make_shared<ScriptedService>(c.values));
        EXPECT_EQ(fetcher->GetMultiConfigOf(c.prefix), c.joined);
    }
    // Blank text is skipped, but a bracket that is never closed is an error and not an empty
    // array.
    auto broken = StartedFetcher(std::make_shared<ScriptedService>(Pairs{{"level_1", "["}}));
    EXPECT_THROW(broken->GetMultiConfigOf("level_"), FormatError);
}

TEST(ConfigFetcherTest, NewlineMarkersBecomeLineBreaks) {
    // ScriptedService wraps its values with SimpleValueWrapper::ExpandNewlines. The second marker
    // stands at the very end, so a trailing break must survive too.
    auto fetcher = StartedFetcher(std::make_shared<ScriptedService>(Pairs{{"text", "a<NEWLINE>b<NEWLINE>"}}));
    EXPECT_EQ(fetcher->GetConfigOf("text"), "a\r\nb\r\n");
}

TEST(ConfigFetcherTest, MisuseIsRefusedWithItsMessage) {
    // Wait refuses to block only on the main thread, so this thread has to be registered as such
    // before the check further down.
    engine::async::MainThread::SetCurrentAsMain();
    const std::string startedOnce =
        "One instance of ConfigFetcher should only be started once! Beware that a lot of other parts of code could "
        "be already using the values provided by the first run. Hence getting other values will lead to "
        "inconsistencies in config values.";
    // These texts are compared whole, so a change of wording or spacing in ConfigFetcher has to be
    // repeated here.
    const std::string notLoaded =
        "You should not call this method until the end of the fetching process. Use WaitFor to wait for it to "
        "finish.Providing you with default values here may lead to inconsistencies between default and "
        "server-config values!";

    // Built by hand because StartedFetcher would already start it. The three calls must throw
    // directly: ErrorOf would not notice an error stored in a returned task. WaitFor refuses even
    // though its deadline has already passed.
    auto idle = ConfigFetcher::Create("Remote", "Shipped");
    idle->SetServiceWrapper(std::make_shared<ScriptedService>());
    EXPECT_EQ(ErrorOf([&] { idle->WaitFor(Task<void>::CompletedTask()); }), "You should call StartFetching first");
    EXPECT_EQ(ErrorOf([&] { idle->WaitFetching(); }), "You should call StartFetching first");
    EXPECT_EQ(ErrorOf([&] { idle->Wait(); }), "You should call StartFetching first");

    auto service = std::make_shared<ScriptedService>(Pairs{{"a", "1"}});
    // Keeps the fetch open, so the fetcher is started but has no values yet, the state in which
    // the next four calls must be refused.
    service->Hold();
    auto pending = StartedFetcher(service);
    EXPECT_EQ(ErrorOf([&] { pending->StartFetching(); }), startedOnce);
    EXPECT_EQ(ErrorOf([&] { pending->SetDefault({{"a", "2"}}); }), startedOnce);
    EXPECT_EQ(ErrorOf([&] { pending->GetConfigOf("a"); }), notLoaded);
    EXPECT_EQ(ErrorOf([&] { pending->GetMultiConfigOf("a"); }), notLoaded);
    // The fetch is handled on this (the main) thread: blocking for it here would never end.
    EXPECT_THROW(pending->Wait(), InvalidOperationError);

    // The refused calls must leave the fetch usable. Once it is answered, Wait returns at once
    // even on the main thread, and the value is the server's "1", not the "2" from the rejected
    // SetDefault.
    service->Answer();
    pending->Wait();
    EXPECT_EQ(pending->GetConfigOf("a"), "1");
}

TEST(ConfigFetcherTest, AFetchThatAnswersInTimeEndsTheWaitWithItsValues) {
    engine::core::LogCapture log;
    auto service = std::make_shared<ScriptedService>(Pairs{{"key", "server"}});
    service->Hold();
    auto fetcher = StartedFetcher(service, Pairs{{"key", "shipped"}});
    // The test completes this task itself, so no real time has to pass.
    TaskCompletionSource<void> deadline;
    auto wait = fetcher->WaitFor(deadline.GetTask());
    EXPECT_FALSE(wait.IsCompleted());

    service->Answer();
    // The wait ends within Answer, without a call to MainThread::RunPending.
    EXPECT_TRUE(wait.IsCompleted());
    deadline.SetResult();  // too late to matter
    EXPECT_FALSE(fetcher->WasFetchingTimedOut());
    EXPECT_FALSE(log.Contains("Configs fetching timeout reached."));
    EXPECT_EQ(fetcher->GetConfigOf("key"), "server");

    // The deadline given here is already complete, so a completed result proves little by itself.
    // The log line shows that the wait was skipped.
    EXPECT_TRUE(fetcher->WaitFor(Task<void>::CompletedTask()).IsCompleted());
    EXPECT_TRUE(log.Contains("Configs are already loaded, not waiting."));
}

TEST(ConfigFetcherTest, AFetchThatAnswersAfterTheDeadlineNeverChangesTheValues) {
    LogCapture log;
    // One key would overwrite a default and the other would be appended, so the final table
    // comparison catches either kind of late change.
    auto service = std::make_shared<ScriptedService>(Pairs{{"key", "server"}, {"new", "1"}});
    service->Hold();
    auto fetcher = StartedFetcher(service, Pairs{{"key", "shipped"}});
    TaskCompletionSource<void> deadline;
    auto wait = fetcher->WaitFor(deadline.GetTask());

    deadline.SetResult();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(log.Contains("Configs fetching timeout reached."));
    EXPECT_TRUE(fetcher->WasFetchingTimedOut());
    EXPECT_FALSE(fetcher->IsLoaded());
    EXPECT_EQ(fetcher->GetConfigOf("key"), "shipped");  // lookups are allowed once timed out

    service->Answer();
    // The fetch itself succeeded, so neither canceled nor faulted is set. Only the timeout makes
    // its answer unusable, and ApplyFetched is not called.
    EXPECT_TRUE(log.Contains("Remote config loading error: canceled = False, faulted = False, timedOut = True"));
    EXPECT_EQ(service->applied, 0);
    EXPECT_TRUE(fetcher->IsLoaded());  // it had defaults
    EXPECT_EQ(fetcher->GetAllConfigPairs(), (Pairs{{"key", "shipped"}}));
    EXPECT_TRUE(fetcher->WaitFetching().IsCompleted());
}

TEST(ConfigFetcherTest, AFailedOrCanceledFetchServesTheDefaultsAndLogsWhy) {
    struct Case {
        std::exception_ptr error;
        const char* line;
    };
    // The exception type picks the flag: TaskCanceledError counts as canceled and not as faulted.
    const Case cases[] = {
        {std::make_exception_ptr(IoError("network down")),
         "Remote config loading error: canceled = False, faulted = True, timedOut = False"},
        {std::make_exception_ptr(TaskCanceledError("stopped")),
         "Remote config loading error: canceled = True, faulted = False, timedOut = False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture log;
        auto service = std::make_shared<ScriptedService>(Pairs{{"key", "server"}});
        // The task is already failed when StartFetching receives it, so the failure is fully
        // handled before StartedFetcher returns and no pumping is needed.
        service->FailAtOnce(c.error);
        auto fetcher = StartedFetcher(service, Pairs{{"key", "shipped"}});
        EXPECT_TRUE(log.Contains(c.line));
        // The exact list also proves the order: the failed fetch first sets IsLoaded to False,
        // then the defaults turn it to True.
        EXPECT_EQ(log.Texts(engine::core::LogLevel::Info),
                  (std::vector<std::string>{"Fetch over.", "Setting Fetcher IsLoaded to False",
                                            "Setting Fetcher IsLoaded to True"}));
        EXPECT_EQ(fetcher->GetConfigOf("key"), "shipped");
        EXPECT_EQ(service->applied, 0);
    }

    // Without defaults a failed fetch leaves the fetcher unloaded.
    auto service = std::make_shared<ScriptedService>();
    service->FailAtOnce(std::make_exception_ptr(IoError("down")));
    EXPECT_FALSE(StartedFetcher(service)->IsLoaded());
}

TEST(ConfigFetcherTest, AFetchAnsweredOnAWorkerIsHandledOnTheMainThreadAndReleasesWaitingThreads) {
    engine::async::MainThread::SetCurrentAsMain();
    auto service = std::make_shared<ScriptedService>(Pairs{{"key", "server"}});
    service->Hold();
    auto fetcher = StartedFetcher(service);
    // Joining right away guarantees that the answer was given before IsLoaded is checked, so False
    // there means unhandled, not unanswered.
    std::thread worker([&] { service->Answer(); });
    worker.join();
    EXPECT_FALSE(fetcher->IsLoaded());  // handled only when the main thread runs its work

    // A plain bool is enough, since it is read only after the waiter thread has been joined.
    bool released = false;
    std::thread waiter([&] {
        fetcher->Wait();
        released = true;
    });
    // This thread must keep running main-thread work while the waiter blocks. If it blocked too,
    // the queued answer would not be handled and Wait would not return.
    ASSERT_TRUE(PumpUntil([&] { return fetcher->IsLoaded(); }));
    waiter.join();
    EXPECT_TRUE(released);
    EXPECT_EQ(fetcher->GetConfigOf("key"), "server");
}

}  // namespace
}  // namespace gb::configs::test
