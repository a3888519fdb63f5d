/*
 * Checks how the tracker passes the engine's pause and quit notifications on, first as a log line
 * and then as an event. The tests notify the engine directly and compare the log with what
 * subscribed handlers recorded. They also cover a handler that was unsubscribed and a tracker that
 * was destroyed.
 */
#include "game/tools/PauseTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessEngine.h"

namespace gb::tools::test {
namespace {

using engine::core::LogLevel;

class PauseTrackerTest : public ::testing::Test {
protected:
    // Keeps only the Info lines with the tracker's prefix, so that other messages from the engine
    // do not upset the exact comparisons.
    std::vector<std::string> TrackerLines() const {
        std::vector<std::string> lines;
        for (const auto& text : headless.log.Texts(LogLevel::Info))
            if (text.starts_with("Application ")) lines.push_back(text);
        return lines;
    }

    // Declared before the engine, which notifies quitting as it shuts down.
    std::vector<std::string> heard;
    int calls = 0;
    gb::test::HeadlessEngine headless;
    // Created through the engine above, so it has to be declared after it.
    PauseTracker& tracker = headless.world().CreateGameObject("Tracker").AddComponent<PauseTracker>();
};

TEST_F(PauseTrackerTest, LogsThenRaisesPauseResumeAndQuit) {
    tracker.ApplicationPause().Subscribe([&](bool paused) {
        // Reads the last log line from inside the handler. That ties each event to the line
        // already written, so raising the event before logging would change the recorded text.
        heard.push_back(std::string(paused ? "paused" : "resumed") + " after " + TrackerLines().back());
    });
    tracker.ApplicationQuitting().Subscribe([&] { heard.push_back("quitting after " + TrackerLines().back()); });

    headless.engine->NotifyPause(true);
    headless.engine->NotifyPause(false);
    headless.engine->NotifyQuit();

    // Resuming has no wording of its own: it is logged as paused with the value False.
    EXPECT_EQ(TrackerLines(), (std::vector<std::string>{"Application paused <color=blue>True</color>",
                                                        "Application paused <color=blue>False</color>",
                                                        "Application quitting"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"paused after Application paused <color=blue>True</color>",
                                               "resumed after Application paused <color=blue>False</color>",
                                               "quitting after Application quitting"}));
}

TEST_F(PauseTrackerTest, AnUnsubscribedHandlerHearsNothing) {
    auto token = tracker.ApplicationPause().Subscribe([&](bool) { ++calls; });
    tracker.ApplicationPause().Unsubscribe(token);

    headless.engine->NotifyPause(true);

    EXPECT_EQ(calls, 0);
    // The tracker still logs the pause; only the handler is gone.
    EXPECT_EQ(TrackerLines().size(), 1u);
}

TEST_F(PauseTrackerTest, ADestroyedTrackerIsNoLongerNotified) {
    tracker.ApplicationPause().Subscribe([&](bool) { ++calls; });
    tracker.ApplicationQuitting().Subscribe([&] { ++calls; });
    // From here on the tracker reference must not be used. Its handlers were never unsubscribed,
    // so a count of zero shows that destruction alone cuts the notifications.
    headless.world().DestroyImmediate(tracker.gameObject());
    headless.Step();  // the world lets go of the destroyed object

    headless.engine->NotifyPause(true);
    headless.engine->NotifyQuit();

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(TrackerLines().empty());
}

}  // namespace
}  // namespace gb::tools::test
