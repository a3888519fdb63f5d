/*
 * Binds lists of commands to signals in a real container and checks what the commands did, and in
 * which frame, after a signal is fired. Tests bind their lists, start the container, fire on the
 * bus and step the host so that waiting commands can go on. The test commands write to one shared
 * Journal, while failures and cancellations are read from the host's log. Locks, failing commands,
 * signals fired from inside a list and the container's tear-down are each judged by those two
 * records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/AsyncTools.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/Command.h"
#include "game/core/CoroutineProvider.h"
#include "game/core/LockableCommand.h"
#include "game/core/NextFrameHelper.h"
#include "game/core/SignalWrapper.h"
#include "game/core/WaitFrameCommand.h"
#include "support/HeadlessEngine.h"

namespace gb::core::test {
namespace {

using engine::async::Task;
using engine::core::LogLevel;
using Lines = std::vector<std::string>;

// What the commands did, each line stamped with the frame it happened in.
struct Journal {
    // A reference, so the clock has to outlive the journal.
    const engine::core::Clock& clock;
    Lines lines;
    // For example, "A runs" noted in frame 5 is stored as "A runs@5".
    void Note(const std::string& text) { lines.push_back(text + "@" + std::to_string(clock.frameCount())); }
    // Leaves the journal empty, so the next check sees only what was noted since this call.
    Lines Take() { return std::exchange(lines, {}); }
};

// A command that notes when the container creates it and what it does, under its class name.
class Noted : public Command {
public:
    // The note comes after the injection because journal_ is null until then. A subclass decides
    // by the place of its base call whether "created" is written before or after its own values
    // are requested.
    void Inject(engine::di::Injector& in) override {
        in(journal_)(tools_);
        Note("created");
    }

protected:
    void Note(const std::string& what) {
        // typeid on a reference to a polymorphic object gives the most derived class, so lines
        // from A begin with "A" although the code is written here.
        const Noted& self = *this;
        journal_->Note(TypeNameOf(typeid(self)) + " " + what);
    }
    Journal* journal_ = nullptr;
    AsyncTools* tools_ = nullptr;
};

// The task is already complete when Execute returns, so a list made only of such commands finishes
// inside the firing call.
class Instant : public Noted {
protected:
    Task<void> Execute() override {
        Note("runs");
        return Task<void>::CompletedTask();
    }
};
class A : public Instant {};
class C : public Instant {};
class D : public Instant {};
class E : public Instant {};

// Completes two frames after it started.
class B : public Noted {
protected:
    Task<void> Execute() override {
        Note("starts");
        // Each of the two waits takes one frame: a command started in frame 5 notes its end in
        // frame 7.
        co_await tools_->GetAwaiter(0);
        co_await tools_->GetAwaiter(0);
        Note("ends");
    }
};

class Canceling : public Noted {
protected:
    Task<void> Execute() override {
        // Cancel does not leave the method, so the note after it is still written; the rest of the
        // list is skipped once Execute has returned.
        Cancel();
        Note("cancels");
        return Task<void>::CompletedTask();
    }
};

class ThrowsInExecute : public Noted {
protected:
    // This is not a coroutine, so the exception leaves the call itself instead of being stored in
    // a returned task. FailsLater covers the other path, where the task has been handed out before
    // it fails.
    Task<void> Execute() override { throw InvalidOperationError("boom in execute"); }
};

// Not bound in the fixture's container, so a command asking for it cannot be created.
struct Missing {};
class NeedsMissing : public Instant {
public:
    void Inject(engine::di::Injector& in) override {
        // The base call comes first, so "NeedsMissing created" is already in the journal when the
        // request for the missing service fails.
        Instant::Inject(in);
        in(missing_);
    }

private:
    Missing* missing_ = nullptr;
};

class FailsLater : public Noted {
protected:
    Task<void> Execute() override {
        co_await tools_->GetAwaiter(0);
        throw InvalidOperationError("boom a frame later");
    }
};

// Runs `callback` `calls` times once `frames` frames have passed.
engine::scene::Routine CallAfter(int frames, std::function<void()> callback, int calls) {
    // The callback is a by-value parameter and lives in the coroutine's own frame, so it stays
    // valid over the frames waited here.
    for (int i = 0; i < frames; ++i) co_await engine::scene::NextFrame{};
    for (int i = 0; i < calls; ++i) callback();
}

// Base for commands whose Execute returns nothing. Their completion depends on Lock and Unlock
// instead of a task: a command that is not locked when Execute returns counts as complete.
class NotedLockable : public LockableCommand {
public:
    void Inject(engine::di::Injector& in) override {
        in(journal_)(provider_);
        const NotedLockable& self = *this;
        journal_->Note(TypeNameOf(typeid(self)) + " created");
    }

protected:
    Journal* journal_ = nullptr;
    CoroutineProvider* provider_ = nullptr;
};

class LocksForThreeFrames : public NotedLockable {
    // The run waits for this command, so it is still alive when the callback comes.
    void Execute() override {
        // Locks before starting the routine, so that the command is held when Execute returns.
        // Fired in frame 5, it is released in frame 8.
        Lock();
        provider_->StartRoutine(CallAfter(
            3, [this] { Unlock(); }, 1));
    }
};
class UnlockedTwiceLater : public NotedLockable {
    void Execute() override {
        Lock();
        // Hands out Unlocker() instead of a lambda over this, because the first call releases the
        // run and the command may be gone by the second. The second call must change nothing.
        provider_->StartRoutine(CallAfter(3, Unlocker(), 2));
    }
};
// Waits for an unlock that never comes, and tells when it is gone.
class LocksForever : public NotedLockable {
public:
    ~LocksForever() override { ++destroyed; }
    // Shared by all tests in the process, so a test has to reset it before counting.
    static inline int destroyed = 0;

private:
    void Execute() override { Lock(); }
};
class NeverLocks : public NotedLockable {
    void Execute() override {}
};
class UnlocksBeforeWaiting : public NotedLockable {
    void Execute() override {
        // The lock is open again before anything waits for it, so the next command starts in the
        // same frame. The surplus Unlock must neither fail nor release anything twice.
        Lock();
        Unlock();
        Unlock();
    }
};

struct Go {};
struct Other {};
struct Inner {};
struct Order {
    int id = 0;
    std::string label;
    // std::tie gives references into the signal, so whoever needs the values after the firing call
    // has to copy them.
    auto Values() const { return std::tie(id, label); }
};
// Takes the order's values in the opposite order: they are matched by type.
class ReadsOrder : public Noted {
public:
    void Inject(engine::di::Injector& in) override {
        in(label_)(id_);
        Noted::Inject(in);
    }

protected:
    Task<void> Execute() override {
        Note("reads " + std::to_string(id_) + " " + label_);
        return Task<void>::CompletedTask();
    }

private:
    int id_ = 0;
    std::string label_;
};

struct Parcel {
    std::string content;
};
struct Delivery {
    Parcel* parcel = nullptr;
    // The tuple holds the pointer itself, which may be null. The Parcel stays with whoever fires
    // the signal and has to live until the command has read it.
    auto Values() const { return std::tie(parcel); }
};
class OpensParcel : public Noted {
public:
    void Inject(engine::di::Injector& in) override {
        // Requested before the base call, so a null parcel fails the creation before "created" is
        // noted.
        in(parcel_);
        Noted::Inject(in);
    }

protected:
    Task<void> Execute() override {
        Note("opens " + parcel_->content);
        return Task<void>::CompletedTask();
    }

private:
    Parcel* parcel_ = nullptr;
};

struct IArrival {};
// Through Markers, firing Arrived also reaches the lists and subscribers of IArrival, which the
// fixture does not declare as a signal of its own.
struct Arrived : IArrival {
    using Markers = engine::di::signals::Markers<IArrival>;
};

// A real container, signal bus and engine; the bus is the test's own so that it outlives the container.
class CommandSequenceTest : public ::testing::Test {
public:
    CommandSequenceTest() {
        host.Step(5);  // journal frames start at 5
        bus->DeclareSignal<Go>();
        bus->DeclareSignal<Other>();
        bus->DeclareSignal<Inner>();
        bus->DeclareSignal<Order>();
        bus->DeclareSignal<Delivery>();
        bus->DeclareSignal<Arrived>();
        container->Bind<engine::di::SignalBus>().FromInstance(bus);
        container->Bind<Journal>().FromInstance(journal);
        container->Bind<AsyncTools>().FromInstance(&AsyncTools::Of(*host.engine));
        container->Bind<CoroutineProvider>().FromNewComponentOnNewGameObject().AsSingle();
    }

    template <class TSignal, class... Commands>
    void BindList() {
        // The comma fold runs left to right on one binder, so BindList<Go, A, B, C> gives a list
        // that runs A, then B, then C.
        auto binder = BindSignalToCommand<TSignal>(*container);
        (binder.template To<Commands>(), ...);
    }
    Lines Errors() const { return host.log.Texts(LogLevel::Error); }
    static std::string FailedFor(const std::string& signal) {
        return "Error occurred while processing command for signal: " + signal + ". See next log for more details";
    }

    // Declared first so that it is destroyed last: the journal refers to its clock and the
    // container is built for its world. Members go in reverse order, so the container goes before
    // the journal and the bus.
    gb::test::HeadlessEngine host;
    std::shared_ptr<engine::di::SignalBus> bus = std::make_shared<engine::di::SignalBus>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>(Journal{host.clock(), {}});
    std::unique_ptr<engine::di::Container> container =
        std::make_unique<engine::di::Container>(engine::di::Containers::Of(host.world()));
};

TEST_F(CommandSequenceTest, EachCommandIsCreatedOnlyOnceThePreviousOneCompleted) {
    BindList<Go, A, B, C>();
    BindList<Other, A, C>();
    container->Start();

    bus->Fire(Go{});
    EXPECT_EQ(journal->Take(), (Lines{"A created@5", "A runs@5", "B created@5", "B starts@5"}));
    // B is now in the second of its two waits, so nothing new may appear. C in particular must not
    // have been created ahead of its turn.
    host.Step();
    EXPECT_EQ(journal->Take(), Lines{});
    host.Step();
    EXPECT_EQ(journal->Take(), (Lines{"B ends@7", "C created@7", "C runs@7"}));

    // Commands that all complete at once run inside the firing call.
    bus->Fire(Other{});
    EXPECT_EQ(journal->Take(), (Lines{"A created@7", "A runs@7", "C created@7", "C runs@7"}));
    EXPECT_EQ(Errors(), Lines{});
}

TEST_F(CommandSequenceTest, ValuesAreCopiedAtFiringAndEachFiringIsItsOwnRun) {
    // WaitFrameCommand puts a frame between firing and reading and writes nothing to the journal.
    // A run that kept references instead of copies would then read "thirty" where "three" is
    // expected.
    BindList<Order, WaitFrameCommand, ReadsOrder>();
    container->Start();
    Order changing{3, "three"};

    bus->Fire(Order{1, "one"});
    bus->Fire(Order{2, "two"});
    bus->Fire(changing);
    changing.id = 30;
    changing.label = "thirty";
    EXPECT_EQ(journal->Take(), Lines{});
    host.Step();

    EXPECT_EQ(journal->Take(),
              (Lines{"ReadsOrder created@6", "ReadsOrder reads 1 one@6", "ReadsOrder created@6",
                     "ReadsOrder reads 2 two@6", "ReadsOrder created@6", "ReadsOrder reads 3 three@6"}));
}

TEST_F(CommandSequenceTest, ACanceledCommandEndsTheRunWithOneWarningNamingTheSkippedCommands) {
    BindList<Go, A, Canceling, B, C>();
    container->Start();

    bus->Fire(Go{});
    // Three frames would be enough for B to end in frame 7 and C to run, had the list gone on
    // after the cancellation.
    host.Step(3);

    EXPECT_EQ(journal->Take(), (Lines{"A created@5", "A runs@5", "Canceling created@5", "Canceling cancels@5"}));
    EXPECT_EQ(host.log.Texts(LogLevel::Warning),
              Lines{"Command: Canceling was canceled. Commands:\nB\nC\nwere skipped"});
    EXPECT_EQ(Errors(), Lines{});
}

// ---- lockable commands -----------------------------------------------------------------------------------------

struct LockCase {
    std::string name;
    // Points to the BindList instance that makes this case's list. The test calls it on itself
    // before starting the container.
    void (CommandSequenceTest::*bind)();
    // Frame in which C has to be created. The signal is fired in frame 5, so 5 means no wait and 8
    // means three frames of waiting.
    int nextCommandFrame;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class LockableCommandTest : public CommandSequenceTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockableCommandTest, TheNextCommandStartsWhenTheLockIsReleased) {
    (this->*GetParam().bind)();
    container->Start();

    bus->Fire(Go{});
    // Goes from frame 5 to 11, past the latest expected frame, 8, so a second C caused by a
    // repeated unlock would be caught too.
    host.Step(6);

    Lines created;
    for (auto& line : journal->Take())
        if (line.starts_with("C created")) created.push_back(line);
    // Comparing with a list of one line also proves that C was created just once.
    EXPECT_EQ(created, Lines{"C created@" + std::to_string(GetParam().nextCommandFrame)});
    EXPECT_EQ(Errors(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockableCommandTest,
    ::testing::Values(
        LockCase{"UnlockedByACallbackThreeFramesLater", &CommandSequenceTest::BindList<Go, LocksForThreeFrames, C>, 8},
        LockCase{"UnlockedTwiceThreeFramesLater", &CommandSequenceTest::BindList<Go, UnlockedTwiceLater, C>, 8},
        LockCase{"NeverLocked", &CommandSequenceTest::BindList<Go, NeverLocks, C>, 5},
        LockCase{"UnlockedBeforeTheWait", &CommandSequenceTest::BindList<Go, UnlocksBeforeWaiting, C>, 5}),
    [](const auto& info) { return info.param.name; });

// ---- failures --------------------------------------------------------------------------------------------------

struct FailCase {
    std::string name;
    void (CommandSequenceTest::*bind)();
    std::string error;
};
void PrintTo(const FailCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingCommandTest : public CommandSequenceTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailingCommandTest, AFailureIsLoggedTwiceAndEndsOnlyItsOwnRun) {
    (this->*GetParam().bind)();
    // The control run: B waits from frame 5 to 7, so this run is in progress while the Go run
    // fails, and E must still run in frame 7.
    BindList<Other, B, E>();
    container->Start();

    // Fired before Go, so that its run is already waiting when the failure comes.
    bus->Fire(Other{});
    bus->Fire(Go{});
    host.Step(2);

    // Exactly two lines are expected: one naming the signal, then one describing the exception
    // itself.
    EXPECT_EQ(Errors(), (Lines{FailedFor("Go"), GetParam().error}));
    const Lines journalNow = journal->Take();
    EXPECT_TRUE(std::none_of(journalNow.begin(), journalNow.end(), [](auto& l) { return l.starts_with("C "); }));
    EXPECT_NE(std::find(journalNow.begin(), journalNow.end(), "E runs@7"), journalNow.end()) << "the other run stopped";

    // The next firing starts over from the first command.
    bus->Fire(Go{});
    // Stops the test here if nothing was noted, since front() on an empty vector is undefined.
    ASSERT_FALSE(journal->lines.empty());
    EXPECT_EQ(journal->lines.front(), "A created@7");
    host.Step(2);
}

// The cases fail at three different points: in the call to Execute, while the command is being
// created, and in a task that has already waited a frame.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailingCommandTest,
    ::testing::Values(FailCase{"ThrowsInExecute", &CommandSequenceTest::BindList<Go, A, ThrowsInExecute, C>,
                               "InvalidOperationError: boom in execute"},
                      FailCase{"RequiredServiceMissing", &CommandSequenceTest::BindList<Go, A, NeedsMissing, C>,
                               "InvalidOperationError: Unable to resolve 'Missing' while building object with type "
                               "'NeedsMissing'"},
                      FailCase{"TaskFailsLater", &CommandSequenceTest::BindList<Go, A, FailsLater, C>,
                               "InvalidOperationError: boom a frame later"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CommandSequenceTest, ANullSignalValueFailsTheFirstCommandsCreation) {
    BindList<Delivery, OpensParcel, C>();
    container->Start();
    Parcel parcel{"wheels"};

    // The creation fails before anything is noted, so the journal stays empty and C is not reached
    // either.
    bus->Fire(Delivery{nullptr});
    EXPECT_EQ(journal->Take(), Lines{});
    EXPECT_EQ(Errors(),
              (Lines{FailedFor("Delivery"),
                     "ArgumentError: A value of the fired signal is null and cannot be given to OpensParcel"}));

    // The list is still usable after the failure. Both commands complete inside Fire, so the local
    // parcel outlives their use of it.
    bus->Fire(Delivery{&parcel});
    EXPECT_EQ(journal->Take(),
              (Lines{"OpensParcel created@5", "OpensParcel opens wheels@5", "C created@5", "C runs@5"}));
}

// ---- signals inside lists --------------------------------------------------------------------------------------

TEST_F(CommandSequenceTest, AWrappedSignalsRunGoesUpToItsFirstWaitBeforeTheOuterRunContinues) {
    // The wrapper does not wait for the whole inner run. D and the start of B come first, then C
    // runs in frame 5 while B ends only in frame 7.
    BindList<Go, A, SignalWrapper<Inner>, C>();
    BindList<Inner, D, B, E>();
    container->Start();

    bus->Fire(Go{});
    EXPECT_EQ(journal->Take(), (Lines{"A created@5", "A runs@5", "D created@5", "D runs@5", "B created@5", "B starts@5",
                                      "C created@5", "C runs@5"}));
    host.Step(2);
    EXPECT_EQ(journal->Take(), (Lines{"B ends@7", "E created@7", "E runs@7"}));
}

// Lists and subscribers hear a firing in the order they subscribed (the lists first, bound at start-up),
// so a subscriber reading what the list made (the spawned cars) sees it. An observer subscribed ahead
// hears the firing before the list runs, so a signal the list fires cannot reach it first.
TEST_F(CommandSequenceTest, ASignalReachesItsOwnListAndSubscribersBeforeTheMarkersAndAheadSubscribersFirst) {
    BindList<Arrived, A>();
    BindList<IArrival, C>();
    container->Start();
    bus->Subscribe<Arrived>(std::function<void()>([this] { journal->Note("own subscriber"); }));
    bus->Subscribe<IArrival>(std::function<void()>([this] { journal->Note("marker subscriber"); }));
    // Subscribed last, yet it must be heard first, even before the command lists bound at
    // start-up.
    bus->SubscribeAhead<Arrived>([this] { journal->Note("ahead subscriber"); });

    bus->Fire(Arrived{});

    EXPECT_EQ(journal->Take(), (Lines{"ahead subscriber@5", "A created@5", "A runs@5", "own subscriber@5",
                                      "C created@5", "C runs@5", "marker subscriber@5"}));
}

TEST_F(CommandSequenceTest, AnAheadSubscriberHearsTheOuterSignalBeforeTheSignalItsListFires) {
    BindList<Go, A, SignalWrapper<Inner>, C>();
    BindList<Inner, D>();
    container->Start();
    bus->SubscribeAhead<Inner>([this] { journal->Note("inner heard"); });
    bus->SubscribeAhead<Go>([this] { journal->Note("go heard"); });

    bus->Fire(Go{});

    const auto lines = journal->Take();
    ASSERT_FALSE(lines.empty());
    // Being the first line is enough to place "go heard" before "inner heard", so the next check
    // only needs to find the latter somewhere.
    EXPECT_EQ(lines.front(), "go heard@5");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "inner heard@5"), lines.end());
}

// ---- tear-down -------------------------------------------------------------------------------------------------

struct TearDownCase {
    std::string name;
    // Takes the owning pointer by reference because one of the cases resets it, leaving the
    // fixture's container null.
    std::function<void(std::unique_ptr<engine::di::Container>&)> tearDown;
};
void PrintTo(const TearDownCase& c, std::ostream* out) {
    *out << c.name;
}

class ContainerTearDownTest : public CommandSequenceTest, public ::testing::WithParamInterface<TearDownCase> {};

TEST_P(ContainerTearDownTest, TearDownUnsubscribesAndStopsTheRunsInProgress) {
    // WaitFrameCommand keeps the run waiting after frame 5, so it is still in progress when the
    // container is torn down.
    BindList<Go, A, WaitFrameCommand, C>();
    container->Start();
    bus->Fire(Go{});
    // A list of three commands counts as one subscription on the bus.
    ASSERT_EQ(bus->SubscriberCount(typeid(Go)), 1u);

    GetParam().tearDown(container);
    EXPECT_EQ(bus->SubscriberCount(typeid(Go)), 0u);
    // The bus outlives the container, so this firing is valid and must simply find no one
    // listening.
    bus->Fire(Go{});
    host.Step(3);

    // The waiting run must not create C from a torn-down container.
    EXPECT_EQ(journal->Take(), (Lines{"A created@5", "A runs@5"}));
    EXPECT_EQ(Errors(), Lines{});
}

TEST_P(ContainerTearDownTest, ARunWaitingForAnUnlockThatCannotComeIsFreed) {
    BindList<Go, A, LocksForever, C>();
    container->Start();
    // Clears what earlier tests and the other case of this suite have added to the static counter.
    LocksForever::destroyed = 0;
    bus->Fire(Go{});
    host.Step(2);
    ASSERT_EQ(LocksForever::destroyed, 0) << "the run still waits";

    GetParam().tearDown(container);
    // Checked without a step in between: the waiting command has to be freed by the tear-down
    // itself and not in a later frame.
    EXPECT_EQ(LocksForever::destroyed, 1) << "the waiting command and its run went with the container";
    host.Step(2);
    EXPECT_EQ(journal->Take(), (Lines{"A created@5", "A runs@5", "LocksForever created@5"}));
}

// Dispose leaves the container object alive while reset destroys it; both ways have to unsubscribe
// the lists and free the waiting runs.
INSTANTIATE_TEST_SUITE_P(TearDowns, ContainerTearDownTest,
                         ::testing::Values(TearDownCase{"Disposed", [](auto& container) { container->Dispose(); }},
                                           TearDownCase{"Destroyed", [](auto& container) { container.reset(); }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gb::core::test
