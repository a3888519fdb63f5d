/*
 * Checks the start-up from its parts to the whole: the queue of actions waiting for the game
 * scene, the command that switches scenes, then the booted game. The first two parts build small
 * containers with just the bindings they need, and a probe command placed after the switch notes
 * the scenes at the moment the run goes on. The last part boots the real game, once as it is and
 * once with an extra module that throws. Failures are read from the error log, as a failed command
 * run shows there and simply does not continue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "game/GameFlowInstaller.h"
#include "game/Gearbrawl.h"
#include "game/core/AppContext.h"
#include "game/core/AsyncTools.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/Command.h"
#include "game/core/CoreInstaller.h"
#include "game/core/CoroutineProvider.h"
#include "game/core/ModuleInstaller.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/NextFrameHelper.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/flow/Scenes.h"
#include "game/flow/SplashView.h"
#include "game/flow/SwitchToGameCommand.h"
#include "game/signals/GameSceneLoaded.h"
#include "support/HeadlessEngine.h"

namespace gb::flow::test {
namespace {

using engine::core::LogLevel;
using Lines = std::vector<std::string>;

// Names come in the world's own scene order, so comparing the lists checks that order as well.
Lines SceneNames(const engine::scene::World& world) {
    Lines names;
    for (int i = 0; i < world.sceneCount(); ++i) names.push_back(world.GetSceneAt(i).name());
    return names;
}

// A world without an active scene gives an empty name, so a comparison fails instead of following
// a null pointer.
std::string ActiveSceneName(const engine::scene::World& world) {
    auto* active = world.activeScene();
    return active ? active->name() : "";
}

// ---- GameStartedAwaiter ----------------------------------------------------------------------------------------

class GameStartedAwaiterTest : public ::testing::Test {
protected:
    // The signal is declared before the container starts, so it is known to the bus by the time
    // the awaiter is started.
    GameStartedAwaiterTest() {
        container.Bind<engine::di::SignalBus>().AsSingle();
        container.Resolve<engine::di::SignalBus>().DeclareSignal<GameSceneLoaded>();
        container.BindInterfacesAndSelfTo<GameStartedAwaiter>().AsSingle();
        container.Start();
    }
    GameStartedAwaiter& awaiter() { return container.Resolve<GameStartedAwaiter>(); }
    void FireLoaded() { container.Resolve<engine::di::SignalBus>().Fire(GameSceneLoaded{}); }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }

    // Declared before the container, so it is destroyed after it and the queued callbacks that
    // write here never outlive it.
    Lines ran;
    engine::di::Container container;
};

TEST_F(GameStartedAwaiterTest, ActionsWaitForTheSignalThenRunOnceInOrderAndLaterOnesRunAtOnce) {
    awaiter().ExecuteAfterGameStarted(Note("A"));
    awaiter().ExecuteAfterGameStarted(Note("B"));
    EXPECT_EQ(ran, Lines{});
    EXPECT_FALSE(awaiter().gameStarted());

    FireLoaded();
    EXPECT_EQ(ran, (Lines{"A", "B"}));
    EXPECT_TRUE(awaiter().gameStarted());

    // The second signal must not run A and B again, and C, added after the start, must run without
    // waiting for another signal.
    FireLoaded();
    awaiter().ExecuteAfterGameStarted(Note("C"));
    EXPECT_EQ(ran, (Lines{"A", "B", "C"}));
}

TEST_F(GameStartedAwaiterTest, AThrowingActionStopsTheRestAndTheQueueIsKept) {
    // The queued action holds this flag by reference, so the same action fails on the first signal
    // and succeeds on the second.
    bool failing = true;
    awaiter().ExecuteAfterGameStarted(Note("A"));
    awaiter().ExecuteAfterGameStarted([&] {
        if (failing) throw InvalidOperationError("no track");
        ran.push_back("recovered");
    });
    awaiter().ExecuteAfterGameStarted(Note("B"));

    // The exception passes through Fire to the caller. A ran before it and B, queued behind it,
    // did not.
    EXPECT_THROW(FireLoaded(), InvalidOperationError);
    EXPECT_EQ(ran, Lines{"A"});

    failing = false;
    FireLoaded();
    // The queue was kept whole, so the second signal starts again from its front: A runs a second
    // time, then the recovered action, then B. Actions queued here may therefore run more than
    // once after a failure.
    EXPECT_EQ(ran, (Lines{"A", "A", "recovered", "B"}));
    FireLoaded();
    // The complete pass emptied the queue, so a third signal leaves the count at 4.
    EXPECT_EQ(ran.size(), 4u);
}

// ---- switching to the game scene -------------------------------------------------------------------------------

struct Switch {};

// Notes the scenes as they are when the run reaches the step after the switch.
struct SceneProbe {
    // Stays -1 until the probe command is created, which FireAndWait uses as its sign that the run
    // went on.
    int createdInFrame = -1;
    std::string activeScene;
    Lines scenes;
};
// The reading is taken in Inject, not in Execute, so it shows the world as it is when the command
// is created. That works because a command is created when the run reaches it; were the commands
// created together up front, the probe would see the scenes from before the switch.
class ProbeScenes : public core::Command {
public:
    void Inject(engine::di::Injector& in) override {
        engine::scene::World* world = nullptr;
        in(probe_)(world);
        *probe_ = {world->clock().frameCount(), ActiveSceneName(*world), SceneNames(*world)};
    }

protected:
    // Already completed, so the probe adds no frames of its own to the run.
    engine::async::Task<void> Execute() override { return engine::async::Task<void>::CompletedTask(); }

private:
    SceneProbe* probe_ = nullptr;
};

class SwitchToGameTest : public ::testing::Test {
protected:
    // The assets folder is a parameter because the engine is built in the initializer list; a
    // derived fixture has no later chance to choose another one.
    explicit SwitchToGameTest(std::filesystem::path assets = gb::test::HeadlessEngine::DefaultAssets())
        : host(std::move(assets)) {
        Gearbrawl::RegisterTypes();
        core::NextFrameHelper::Of(*host.engine);
    }
    // Call once, before FireAndWait. The scenes are created first, so the world already looks as
    // the case demands when the container starts.
    void Prepare(const Lines& scenes) {
        for (auto& name : scenes) host.world().CreateScene(name);
        container->Bind<engine::di::SignalBus>().AsSingle();
        container->Bind<engine::scene::World>().FromInstance(&host.world());
        container->Bind<SceneProbe>().FromInstance(probe);
        container->Bind<core::CoroutineProvider>().FromNewComponentOnNewGameObject().AsSingle();
        container->Resolve<engine::di::SignalBus>().DeclareSignal<Switch>();
        // The order of the two commands carries the test: the probe comes second, so it is reached
        // only if the switch finished without an error.
        core::BindSignalToCommand<Switch>(*container).To<SwitchToGameCommand>().To<ProbeScenes>();
        container->Start();
    }
    // Steps until the probe ran; its frame or -1.
    int FireAndWait(int maxFrames = 60) {
        // A run that fails uses up maxFrames and returns -1, so the limit also sets how long a
        // failure is waited for.
        container->Resolve<engine::di::SignalBus>().Fire(Switch{});
        for (int i = 0; i < maxFrames && probe->createdInFrame < 0; ++i) host.Step();
        return probe->createdInFrame;
    }

    gb::test::HeadlessEngine host;
    std::shared_ptr<SceneProbe> probe = std::make_shared<SceneProbe>();
    // Declared last and therefore destroyed first, while the world it is bound to and its parent
    // containers still exist.
    std::unique_ptr<engine::di::Container> container =
        std::make_unique<engine::di::Container>(engine::di::Containers::Of(host.world()));
};

struct SwitchCase {
    Lines before;
    Lines after;
};

// GoogleTest finds this by its name, and the suite below turns its output into the test name. The
// scene names are joined without separators because a test name may hold only letters, digits and
// underscores: the first case becomes "LoaderSplash".
void PrintTo(const SwitchCase& c, std::ostream* out) {
    for (auto& name : c.before) *out << name;
}

class SwitchCasesTest : public SwitchToGameTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchCasesTest, TheRunContinuesOnceTheGameSceneIsActiveAndOnlyTheLoaderAndSplashStay) {
    Prepare(GetParam().before);
    const int firedIn = host.frame();

    const int continuedIn = FireAndWait();

    // Strictly greater, so the switch has to take at least one frame; the -1 of a run that never
    // went on fails here too.
    ASSERT_GT(continuedIn, firedIn) << "the run never continued";
    EXPECT_EQ(probe->activeScene, Scenes::Game);
    EXPECT_EQ(probe->scenes, GetParam().after);
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

// The second case has scenes that must be unloaded and no splash, which shows that the splash is
// kept when present but not required.
INSTANTIATE_TEST_SUITE_P(SceneSets, SwitchCasesTest,
                         ::testing::Values(SwitchCase{{"Loader", "Splash"}, {"Loader", "Splash", "Game"}},
                                           SwitchCase{{"Loader", "Menu", "PhysicsSimulation"}, {"Loader", "Game"}}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Constructed before the engine that reads from it.
struct EmptyAssets {
    gb::test::TempDir emptyAssets;
};

// Bases are constructed in the order they are listed, so the empty folder exists before its path
// is handed to the engine. As a member of this class it would be constructed too late.
class MissingGameSceneTest : private EmptyAssets, public SwitchToGameTest {
protected:
    MissingGameSceneTest() : SwitchToGameTest(emptyAssets.path()) {}
};

TEST_F(MissingGameSceneTest, AGameSceneThatCannotBeLoadedFailsTheRun) {
    Prepare({"Loader", "Splash"});

    EXPECT_EQ(FireAndWait(), -1) << "the run went on after a failed load";

    const Lines errors = host.log.Texts(LogLevel::Error);
    ASSERT_GE(errors.size(), 2u);
    // Looks at the last two errors, leaving room for others logged before them; the size check
    // above keeps end() - 2 within the list.
    EXPECT_EQ(Lines(errors.end() - 2, errors.end()),
              (Lines{"Error occurred while processing command for signal: Switch. See next log for more details",
                     "InvalidOperationError: Scene Game could not be loaded"}));
    EXPECT_EQ(ActiveSceneName(host.world()), "Loader");
}

// ---- the whole start-up ----------------------------------------------------------------------------------------

GameStartedAwaiter* Awaiter(const gb::test::HeadlessEngine& host) {
    auto* app = host.appContainer();
    return app ? app->TryResolve<GameStartedAwaiter>() : nullptr;
}

// The search must also find a deactivated view, because the start-up test looks for the splash
// after it was hidden.
SplashView* FindSplashView(const engine::scene::World& world) {
    return world.FindObjectOfType<SplashView>(true);
}

TEST(StartUpTest, TheGameSceneBecomesActiveAndThePlainSplashHidesInTheSameFrame) {
    gb::test::HeadlessEngine host;
    Gearbrawl::Boot(*host.engine);

    int startedIn = -1;
    bool splashHiddenThen = false;
    for (int i = 0; i < 120 && startedIn < 0; ++i) {
        host.Step();
        // Started and hidden are read after the same Step, so the splash must already be gone in
        // the first frame that reports the start; hiding it a frame later would fail.
        if (auto* awaiter = Awaiter(host); awaiter && awaiter->gameStarted()) {
            startedIn = host.frame();
            // A view that cannot be found counts as not hidden, so a missing splash does not pass
            // for a hidden one.
            splashHiddenThen = FindSplashView(host.world()) && !FindSplashView(host.world())->gameObject().activeSelf();
        }
    }

    ASSERT_GT(startedIn, 0) << "the game never started";
    EXPECT_TRUE(splashHiddenThen) << "the splash was still shown when the game scene was announced";
    EXPECT_EQ(ActiveSceneName(host.world()), Scenes::Game);
    EXPECT_EQ(SceneNames(host.world()), (Lines{"Loader", "Game"}));
    // The exact module line is the end-to-end test's; here it is enough that discovery ran.
    EXPECT_TRUE(host.log.ContainsPart("<color=green>Active modules ordered by priority: Corvane.Core, "));
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(host.log.Count(LogLevel::Warning), 0u);
}

// A module whose start-up fails, between the core and the flow.
class FlatTyresModule : public core::ModuleInstaller {
    // Fails in Prepare, so the error comes while the modules are being started and not while they
    // are bound.
    class Initializer : public core::IModuleInitializer {
        void Prepare() override { throw InvalidOperationError("the tyres are flat"); }
    };

public:
    void InstallBindings() override {}
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override { return std::make_shared<Initializer>(); }
    std::string Name() const override { return "Test.FlatTyres"; }
};

// The game's own modules, and one more whose start-up fails.
core::ModuleRegistry& FailingModules() {
    // Built on the first call and kept until the program ends, so the reference handed to the
    // application context stays valid. The failing module is added to a separate registry object,
    // which leaves the application's own list as it was for the other tests.
    static core::ModuleRegistry registry = [] {
        Gearbrawl::RegisterTypes();
        core::ModuleRegistry modules = core::ModuleRegistry::Application();
        modules.Register<FlatTyresModule>();
        return modules;
    }();
    return registry;
}

// The real game, with an application context that also has the failing module.
class FailingStartUpTest : public ::testing::Test {
protected:
    FailingStartUpTest() {
        Gearbrawl::RegisterTypes();
        // Replaces the installer under the same name after the types were registered and before
        // the engine exists, so the replacement is in place when the game boots.
        engine::di::InstallerRegistry::Register("AppContext",
                                                [] { return std::make_unique<core::AppContext>(FailingModules()); });
        host = std::make_unique<gb::test::HeadlessEngine>();
    }
    // The engine goes first, while its installer is still registered. The registry is shared by
    // the whole process, so the normal installer is put back or later tests would boot with the
    // failing module.
    ~FailingStartUpTest() override {
        host.reset();
        engine::di::InstallerRegistry::Register("AppContext", [] { return std::make_unique<core::AppContext>(); });
    }

    // A pointer, so that the engine can be created in the constructor's body, after the installer
    // was replaced; a plain member would be built before it.
    std::unique_ptr<gb::test::HeadlessEngine> host;
};

TEST_F(FailingStartUpTest, AStepThatFailsBeforeTheSwitchLeavesTheLoaderAndTheSplash) {
    Gearbrawl::Boot(*host->engine);
    // Runs the full 120 frames that the successful start-up is allowed, so a switch that merely
    // came late would still be caught.
    host->Step(120);

    // Compares the entire list of errors: the failure is reported once by the module start and
    // once by the command run, and nothing else goes wrong after it.
    EXPECT_EQ(
        host->log.Texts(LogLevel::Error),
        (Lines{"<color=red>Error occured while starting game modules :( See the next error log for details</color>",
               "Error occurred while processing command for signal: StartApp. See next log for more details",
               "InvalidOperationError: the tyres are flat"}));
    EXPECT_EQ(ActiveSceneName(host->world()), Scenes::Loader);
    EXPECT_EQ(SceneNames(host->world()), Lines{"Loader"});
    ASSERT_NE(FindSplashView(host->world()), nullptr);
    EXPECT_TRUE(FindSplashView(host->world())->gameObject().activeInHierarchy());
    ASSERT_NE(Awaiter(*host), nullptr);
    // The awaiter exists but must not report a start, so actions waiting for the game scene stay
    // queued.
    EXPECT_FALSE(Awaiter(*host)->gameStarted());
    // The frame count equals the steps taken, so the engine kept running after the failure.
    EXPECT_EQ(host->frame(), 120);
}

}  // namespace
}  // namespace gb::flow::test
