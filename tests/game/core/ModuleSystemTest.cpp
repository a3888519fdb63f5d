/*
 * Installs sets of test modules through an application context and checks which are active, in
 * what order they install, what is reported and how their initializers start. Tests register
 * module factories, set the build and platform if they matter, and then call Install, which
 * injects the context and runs its bindings. Modules and initializers append to one static event
 * list that the fixture clears for every test, while reports are read from the host's log. The
 * start-up tests then run StartModulesCommand, mostly by firing a signal it is bound to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/AppContext.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/ContextInstallersHolder.h"
#include "game/core/ModuleInstaller.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/StartModulesCommand.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::core::test {
namespace {

using engine::core::BuildKind;
using engine::core::LogLevel;
using engine::core::PlatformKind;
using Lines = std::vector<std::string>;

// What the test modules and their initializers did, in order.
Lines& Events() {
    // Created at first use and kept for the whole process, so lines left by one test would show up
    // in the next if they were not cleared.
    static Lines events;
    return events;
}

// Not bound in any container here, so asking for it makes an injection fail.
struct Unbound {};

// Everything a test module answers, set by the case.
struct ModuleTraits {
    // The cases fill these fields with designated initializers, which C++ requires in declaration
    // order, so reordering the fields can break them. With only a name set, a module is active
    // everywhere, installs normally and has no initializer.
    std::string name;
    gb::core::Priority priority = gb::core::Priority::Simple;
    BuildType build = BuildType::Any;
    PlatformType platform = PlatformType::Any;
    // Left empty, the module reports what the base class finds.
    std::vector<ModuleVerificationResult> checks = {};
    bool nullInstaller = false;
    bool nullVerifier = false;
    bool verifierThrows = false;
    bool installThrows = false;
    bool hasInitializer = false;
    bool prepareThrows = false;
    bool initializerNeedsUnbound = false;
};

class TestInitializer : public IModuleInitializer {
public:
    explicit TestInitializer(ModuleTraits traits) : traits_(std::move(traits)) {}
    void Inject(engine::di::Injector& in) override {
        in(signalBus_);
        // Requested before the event is added, so an injection that fails here leaves no "inject"
        // line.
        if (traits_.initializerNeedsUnbound) in(unbound_);
        Events().push_back("inject " + traits_.name);
    }
    void Prepare() override {
        // Noted before the throw, so a failing Prepare still appears in the events.
        Events().push_back("prepare " + traits_.name);
        if (traits_.prepareThrows) throw InvalidOperationError(traits_.name + " cannot start");
    }
    const std::string& name() const { return traits_.name; }

private:
    ModuleTraits traits_;
    engine::di::SignalBus* signalBus_ = nullptr;
    Unbound* unbound_ = nullptr;
};

class TestModule : public ModuleInstaller {
public:
    // Counts constructions, so a test can tell whether the registry's factories ran just once per
    // module.
    explicit TestModule(ModuleTraits traits) : traits_(std::move(traits)) { ++constructed; }

    // The module acts as its own installer and verifier, so these are plain pointers into it and
    // last no longer than it does. The flags make it answer null instead.
    engine::di::Installer* ContextInstaller() override { return traits_.nullInstaller ? nullptr : this; }
    IModuleVerifier* Verifier() override { return traits_.nullVerifier ? nullptr : this; }
    ModuleVerificationResult Verify() override {
        if (traits_.verifierThrows) throw InvalidOperationError("no tyre data");
        return ModuleInstaller::Verify();
    }
    std::shared_ptr<IModuleInitializer> ModuleInitializer() override {
        // Makes a new object on each call, so two equal lists of initializers can only come from a
        // holder that kept the ones it was given.
        return traits_.hasInitializer ? std::make_shared<TestInitializer>(traits_) : nullptr;
    }
    // Inside this class the name Priority means this method, so the type has to be written with
    // its namespace.
    gb::core::Priority Priority() const override { return traits_.priority; }
    BuildType SupportedBuildType() const override { return traits_.build; }
    PlatformType SupportedPlatformType() const override { return traits_.platform; }
    std::string Name() const override { return traits_.name; }

    void InstallBindings() override {
        // Noted before the throw, so a module that fails to install still shows that its
        // installation was tried.
        Events().push_back("install " + traits_.name);
        if (traits_.installThrows) throw InvalidOperationError(traits_.name + " cannot install");
        // The container it was given already holds the application's signal bus.
        container().Resolve<engine::di::SignalBus>();
    }

    static inline int constructed = 0;

protected:
    std::vector<ModuleVerificationResult> FindModuleErrors() override {
        // An empty list leaves the answer to the base class; otherwise the case's results are
        // returned in their given order, which the report has to keep.
        return traits_.checks.empty() ? ModuleInstaller::FindModuleErrors() : traits_.checks;
    }

private:
    ModuleTraits traits_;
};

struct Boot {};
struct AfterStart : Command {
    // The event is added at injection and not in Execute, so "after start" marks the moment the
    // command is created, which comes only after the command before it has completed.
    void Inject(engine::di::Injector&) override { Events().push_back("after start"); }
    engine::async::Task<void> Execute() override { return engine::async::Task<void>::CompletedTask(); }
};

class ModuleSystemTest : public ::testing::Test {
protected:
    ModuleSystemTest() {
        Events().clear();
        TestModule::constructed = 0;
    }

    void Register(ModuleTraits traits) {
        // The factory captures its own copy of the traits, because it is called later, when the
        // parameter is gone.
        registry.Register([traits] { return std::make_unique<TestModule>(traits); });
    }
    void RunAs(BuildKind build, PlatformKind platform) {
        host.engine->info().build = build;
        host.engine->info().platform = platform;
    }
    void Install() {
        // Injection comes first, as it gives the context what its bindings are made with.
        container.Inject(context);
        context.InstallBindings();
    }
    Lines ActiveModulesLines() const {
        Lines found;
        // Returns every matching line in full, so a second report would make the comparison with a
        // one-line list fail.
        for (auto& text : host.log.Texts(LogLevel::Info))
            if (text.find("Active modules") != std::string::npos) found.push_back(text);
        return found;
    }
    static std::string ActiveLine(const std::string& names) {
        return "<color=green>Active modules ordered by priority: " + names + "</color>";
    }

    // The order of these members matters: the container is built from the host and the context
    // from the registry, so both have to exist first.
    gb::test::HeadlessEngine host;
    ModuleRegistry registry;
    gb::test::EngineContainer container{host};
    AppContext context{registry};
};

// ---- which modules are active ----------------------------------------------------------------------------------

struct FilterCase {
    BuildKind build;
    PlatformKind platform;
    std::string active;
};

// Also supplies the test names of the suite below. The two parts are joined without a separator,
// as GoogleTest accepts only letters, digits and underscores there.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << EnumToString(c.build) << EnumToString(c.platform);
}

class ModuleFilterTest : public ModuleSystemTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ModuleFilterTest, OnlyModulesSupportingTheBuildAndPlatformAreActive) {
    // Keeps the default of Any for both filters, so it is expected in every case.
    Register({.name = "Everywhere"});
    Register({.name = "DebugOnly", .build = BuildType::Debug});
    Register({.name = "ReleaseOnly", .build = BuildType::Release});
    Register({.name = "EditorOnly", .platform = PlatformType::Editor});
    Register({.name = "MobileOnly", .platform = PlatformType::Mobile});
    Register({.name = "IOSOnly", .platform = PlatformType::IOS});
    // Needs both conditions to hold, so of the four cases only Release on Android activates it.
    Register({.name = "AndroidRelease", .build = BuildType::Release, .platform = PlatformType::Android});
    RunAs(GetParam().build, GetParam().platform);

    Install();

    EXPECT_EQ(ActiveModulesLines(), Lines{ActiveLine(GetParam().active)});
}

// Android and iOS both count as mobile, while the editor does not. For Debug on iOS, MobileOnly
// and IOSOnly pass, and the two release modules and EditorOnly are left out.
INSTANTIATE_TEST_SUITE_P(
    BuildsAndPlatforms, ModuleFilterTest,
    ::testing::Values(FilterCase{BuildKind::Debug, PlatformKind::Editor, "Everywhere, DebugOnly, EditorOnly"},
                      FilterCase{BuildKind::Release, PlatformKind::Editor, "Everywhere, ReleaseOnly, EditorOnly"},
                      FilterCase{BuildKind::Debug, PlatformKind::IOS, "Everywhere, DebugOnly, MobileOnly, IOSOnly"},
                      FilterCase{BuildKind::Release, PlatformKind::Android,
                                 "Everywhere, ReleaseOnly, MobileOnly, AndroidRelease"}),
    [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(ModuleSystemTest, ModulesInstallByPriorityWithTiesInRegistrationOrder) {
    using P = gb::core::Priority;
    // Priorities are registered out of order so that sorting has work to do. SimpleFirst is
    // registered first but comes fourth, after both Highest modules and High, and still ahead of
    // the other Simple ones.
    Register({.name = "SimpleFirst", .priority = P::Simple});
    Register({.name = "Low", .priority = P::Low});
    Register({.name = "HighestFirst", .priority = P::Highest});
    Register({.name = "SimpleSecond", .priority = P::Simple});
    Register({.name = "High", .priority = P::High});
    Register({.name = "HighestSecond", .priority = P::Highest});
    Register({.name = "SimpleThird", .priority = P::Simple});

    Install();

    // One construction for each of the seven registrations: sorting and filtering must not build a
    // module again.
    EXPECT_EQ(TestModule::constructed, 7);
    EXPECT_EQ(ActiveModulesLines(),
              Lines{ActiveLine("HighestFirst, HighestSecond, High, SimpleFirst, SimpleSecond, SimpleThird, Low")});
    EXPECT_EQ(Events(), (Lines{"install HighestFirst", "install HighestSecond", "install High", "install SimpleFirst",
                               "install SimpleSecond", "install SimpleThird", "install Low"}));
    EXPECT_EQ(container.Resolve<ContextInstallersHolder>().ModuleNames(),
              (Lines{"HighestFirst", "HighestSecond", "High", "SimpleFirst", "SimpleSecond", "SimpleThird", "Low"}));
    // Every module verified: nothing is reported.
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(host.log.ContainsPart("<color=red>"));
}

TEST_F(ModuleSystemTest, TheApplicationContainerHoldsOneSignalBusAndOneInstallersHolder) {
    Register({.name = "Only"});
    Install();

    // Compares addresses, so it fails if resolving makes a new object each time.
    EXPECT_EQ(&container.Resolve<engine::di::SignalBus>(), &container.Resolve<engine::di::SignalBus>());
    EXPECT_EQ(&container.Resolve<ContextInstallersHolder>(), &container.Resolve<ContextInstallersHolder>());
}

// ---- verification ----------------------------------------------------------------------------------------------

TEST_F(ModuleSystemTest, VerificationErrorsAreListedInModuleOrderAndInstallationGoesOn) {
    using R = ModuleVerificationResult;
    Register({.name = "Fine", .checks = {R::NoErrors()}});
    // Gives three report lines: two from the first result, none from the second and one from the
    // third.
    Register({.name = "Broken",
              .checks = {R::HasErrors({"no wheels", "no engine"}), R::NoErrors(), R::HasError("no paint")}});
    // Having no verifier is not an error: the module adds no line to the report and is installed
    // like the others.
    Register({.name = "Unchecked", .nullVerifier = true});
    // The exception is turned into a report line at this module's place, and AlsoBroken after it
    // is still verified.
    Register({.name = "Crashing", .verifierThrows = true});
    Register({.name = "AlsoBroken", .checks = {R::HasError("no driver")}});

    Install();

    std::vector<engine::core::LogLine> reported;
    for (auto& line : host.log.Lines())
        if (line.text.find("<color=red>") != std::string::npos) reported.push_back(line);
    const Lines expected{"<color=red>Some modules wasn't set up correctly, fix following errors:</color>",
                         "<color=red>no wheels</color>",
                         "<color=red>no engine</color>",
                         "<color=red>no paint</color>",
                         "<color=red>Verifier of Crashing failed: InvalidOperationError: no tyre data</color>",
                         "<color=red>no driver</color>"};
    // An assertion and not an expectation, because the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(reported.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reported[i].text, expected[i]);
        // Only the heading is logged as an error; the single problems follow at info level.
        EXPECT_EQ(reported[i].level, i == 0 ? LogLevel::Error : LogLevel::Info) << expected[i];
    }
    EXPECT_EQ(Events(),
              (Lines{"install Fine", "install Broken", "install Unchecked", "install Crashing", "install AlsoBroken"}));
}

// ---- installation ----------------------------------------------------------------------------------------------

TEST_F(ModuleSystemTest, AModuleThatCannotInstallIsReportedAndTheOthersStillInstall) {
    Register({.name = "First"});
    // Has no installer to call, so it appears in the error log but leaves no "install" event.
    Register({.name = "Hollow", .nullInstaller = true});
    Register({.name = "Faulty", .installThrows = true});
    Register({.name = "Last"});

    Install();

    EXPECT_EQ(
        host.log.Texts(LogLevel::Error),
        (Lines{"Error installing Hollow module. Exception details:\r\nInvalidOperationError: Context installer in "
               "Hollow is null, not installing",
               "Error installing Faulty module. Exception details:\r\nInvalidOperationError: Faulty cannot install"}));
    // Faulty is listed because it notes the attempt before throwing, and Last shows that neither
    // failure stopped the loop.
    EXPECT_EQ(Events(), (Lines{"install First", "install Faulty", "install Last"}));
    // Still a module of the application: it takes part in start-up.
    EXPECT_EQ(container.Resolve<ContextInstallersHolder>().ModuleNames(), (Lines{"First", "Hollow", "Faulty", "Last"}));
}

TEST_F(ModuleSystemTest, TheHolderHandsOutACopyOfTheInitializersOfModulesThatHaveOne) {
    Register({.name = "Starts", .hasInitializer = true});
    Register({.name = "Passive"});
    Register({.name = "AlsoStarts", .hasInitializer = true});
    Install();
    auto& holder = container.Resolve<ContextInstallersHolder>();

    auto first = holder.ModuleInitializers();
    auto second = holder.ModuleInitializers();
    // Emptying one returned list must not touch the holder's own list or the other copy.
    first.clear();

    // Passive answers null for its initializer and is left out, so two of the three modules
    // remain.
    ASSERT_EQ(second.size(), 2u);
    // Shared pointers compare by address, so this requires the very same initializer objects and
    // not just equal ones.
    EXPECT_EQ(holder.ModuleInitializers(), second);
    EXPECT_EQ(dynamic_cast<TestInitializer&>(*second[0]).name(), "Starts");
    EXPECT_EQ(dynamic_cast<TestInitializer&>(*second[1]).name(), "AlsoStarts");
}

// ---- starting the modules --------------------------------------------------------------------------------------

TEST_F(ModuleSystemTest, StartingRunsEveryInitializerInModuleOrderBeforeTheNextCommand) {
    // Registered first but of low priority, so its initializer has to run after that of Early.
    Register({.name = "Late", .priority = gb::core::Priority::Low, .hasInitializer = true});
    Register({.name = "Passive"});
    Register({.name = "Early", .priority = gb::core::Priority::High, .hasInitializer = true});
    Install();
    container.Resolve<engine::di::SignalBus>().DeclareSignal<Boot>();
    BindSignalToCommand<Boot>(container).To<StartModulesCommand>().To<AfterStart>();
    container.Start();
    // Drops the "install" lines so that only what start-up does is compared.
    Events().clear();

    container.Resolve<engine::di::SignalBus>().Fire(Boot{});

    // Each initializer is injected and prepared before the next one is injected; they are not all
    // injected up front.
    EXPECT_EQ(Events(), (Lines{"inject Early", "prepare Early", "inject Late", "prepare Late", "after start"}));
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

struct StartFailureCase {
    ModuleTraits failing;
    // The events expected from the fired signal. They end at the failing module, so neither Never
    // nor "after start" may appear.
    Lines events;
    std::string error;
};

void PrintTo(const StartFailureCase& c, std::ostream* out) {
    *out << c.failing.name;
}

class StartFailureTest : public ModuleSystemTest, public ::testing::WithParamInterface<StartFailureCase> {};

TEST_P(StartFailureTest, AFailingInitializerStopsStartUpAndFailsTheCommand) {
    // Stands ahead of the failing module to show that initializers already run are not affected,
    // while Never stands behind it to show that the rest are not started.
    Register({.name = "Before", .hasInitializer = true});
    Register(GetParam().failing);
    Register({.name = "Never", .hasInitializer = true});
    Install();
    auto& bus = container.Resolve<engine::di::SignalBus>();
    bus.DeclareSignal<Boot>();
    BindSignalToCommand<Boot>(container).To<StartModulesCommand>().To<AfterStart>();
    container.Start();
    Events().clear();

    bus.Fire(Boot{});

    EXPECT_EQ(Events(), GetParam().events);
    // Three lines in order: one from the start-up command, one from the signal's command run and
    // then the description of the exception.
    EXPECT_EQ(host.log.Texts(LogLevel::Error),
              (Lines{"<color=red>Error occured while starting game modules :( See the next error log for "
                     "details</color>",
                     "Error occurred while processing command for signal: Boot. See next log for more details",
                     GetParam().error}));

    // The command's own task carries that same error; the application keeps running.
    auto command = container.Instantiate<StartModulesCommand>();
    // Runs the command directly and not through the signal, so that its task can be examined. This
    // goes through the initializers once more and meets the same failure.
    auto task = command->Run();
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Result rethrows the stored exception, so the next line is reached only if the task did
        // not fail.
        task.Result();
        ADD_FAILURE() << "the start-up task succeeded";
    } catch (const Error& e) {
        EXPECT_EQ(engine::core::Log::Describe(e), GetParam().error);
    }
    host.Step(3);
}

// Flat is injected and fails in Prepare, so both of its lines are expected. Orphan fails during
// injection, before it notes anything, so the events stop at "prepare Before".
INSTANTIATE_TEST_SUITE_P(
    Failures, StartFailureTest,
    ::testing::Values(StartFailureCase{{.name = "Flat", .hasInitializer = true, .prepareThrows = true},
                                       {"inject Before", "prepare Before", "inject Flat", "prepare Flat"},
                                       "InvalidOperationError: Flat cannot start"},
                      StartFailureCase{{.name = "Orphan", .hasInitializer = true, .initializerNeedsUnbound = true},
                                       {"inject Before", "prepare Before"},
                                       "InvalidOperationError: Unable to resolve 'Unbound' while building object "
                                       "with type 'TestInitializer'"}),
    [](const auto& info) { return info.param.failing.name; });

}  // namespace
}  // namespace gb::core::test
