/*
 * Checks the order of work within a frame, the number of fixed steps and when preferences are
 * saved. Components, container services, stage hooks, a routine, a timer and a posted call each
 * append a name to one static journal, and TakeJournal returns its entries and empties it. The
 * tests step the engine by exact frames and compare what was written in between.
 */
#include <gtest/gtest.h>

#include "engine/async/MainThread.h"
#include "engine/core/SafeFile.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneFixture.h"
#include "support/EngineContainer.h"

namespace gb::engine::scene::testing {
namespace {

using app::FrameStage;

// The Interfaces alias lists what BindInterfacesTo is to bind, so one object is called in both the
// tick and the late tick phase.
struct Ticker : di::ITickable, di::ILateTickable {
    using Interfaces = di::Interfaces<di::ITickable, di::ILateTickable>;
    void Tick() override { Probe::Journal().push_back("Tick"); }
    void LateTick() override { Probe::Journal().push_back("LateTick"); }
};

class FrameLoopTest : public SceneTest {
protected:
    // Captures the pointer and not a copy of the text, so name must live as long as the engine;
    // the callers pass string literals.
    void Hook(FrameStage stage, const char* name) {
        host.engine->AddStageHook(stage, [name] { Probe::Journal().push_back(name); });
    }
};

TEST_F(FrameLoopTest, StagesRunInFrameOrder) {
    Probe& probe = world().CreateGameObject("P").AddComponent<Probe>("p");
    gb::test::EngineContainer container{host};
    container.BindInterfacesTo<Ticker>().AsSingle();
    container.Start();
    for (auto [stage, name] : {std::pair{FrameStage::Input, "Input"},
                               {FrameStage::PhysicsStep, "PhysicsStep"},
                               {FrameStage::NextFrame, "NextFrame"},
                               {FrameStage::Tweens, "Tweens"},
                               {FrameStage::Animation, "Animation"},
                               {FrameStage::Render, "Render"}})
        Hook(stage, name);
    host.Step(2);
    auto routine = [&]() -> Routine {
        for (;;) {
            // Waits before writing, so starting the routine adds nothing to the journal. It then
            // writes once for every frame in which it is resumed.
            co_await NextFrame{};
            Probe::Journal().push_back("routine");
        }
    };
    probe.StartRoutine(routine());
    host.engine->timers().Schedule(0, [] { Probe::Journal().push_back("timer"); });
    async::MainThread::Post([] { Probe::Journal().push_back("posted"); });
    // Discards what the two warm-up frames wrote, so the comparison covers one frame only. A timer
    // or posted call that ran at once, and not in the next frame, would be lost here and missing
    // below.
    TakeJournal();

    host.Step();
    EXPECT_EQ(TakeJournal(),
              (Journal{"Input", "p.FixedUpdate", "PhysicsStep", "p.Update", "Tick", "routine", "NextFrame", "posted",
                       "timer", "Tweens", "Animation", "p.LateUpdate", "LateTick", "Render"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTimeAndAreCappedPerFrame) {
    world().CreateGameObject("P").AddComponent<Probe>("p");
    auto fixedSteps = [&] {
        // Taking the journal also empties it, so each count covers only the frames since the
        // previous call.
        auto journal = TakeJournal();
        return std::count(journal.begin(), journal.end(), "p.FixedUpdate");
    };
    host.Step(60);  // one second: 50 steps of 0.02 s
    EXPECT_EQ(fixedSteps(), 50);

    host.clock().SetTimeScale(0);
    host.Step(10);
    EXPECT_EQ(fixedSteps(), 0);

    // A hitch does not snowball: at most 8 steps a frame, and the backlog is dropped.
    host.clock().SetTimeScale(100);
    // One frame at scale 100 is 1.67 s of game time, which would need 83 steps of 0.02 s; the cap
    // leaves 8.
    host.Step();
    EXPECT_EQ(fixedSteps(), 8);
    host.clock().SetTimeScale(1);
    host.Step(2);
    // Two normal frames are 0.033 s, enough for two steps at most even with a partial step left
    // over. A kept backlog would show up as 8 steps in each frame.
    EXPECT_LE(fixedSteps(), 2);
}

TEST_F(FrameLoopTest, PreferencesAreFlushedAtTheEndOfAFrameThatChangedThem) {
    auto file = host.data.path() / "prefs.json";
    host.engine->preferences().SetInt("volume", 3);
    // Setting a value only marks the preferences as changed. The file appears after the next
    // frame, so several changes within one frame can share a single write.
    EXPECT_FALSE(std::filesystem::exists(file));
    host.Step();
    EXPECT_FALSE(host.engine->preferences().IsDirty());
    // Compares the exact text: the integer is stored as a string, with two spaces of indentation
    // and no line break at the end.
    EXPECT_EQ(core::SafeFile::Read(file), "{\n  \"volume\": \"3\"\n}");
}

}  // namespace
}  // namespace gb::engine::scene::testing
