/*
 * Takes containers through start, ticks and disposal and compares the hook calls with an exact
 * expected order. The services write into one shared journal, and a test empties it between
 * phases, so a check sees just the calls made since the last one. The host supplies the world
 * whose container registry passes ticks on to started containers. Dispose hooks run in binding
 * order, while the objects themselves are deleted in the reverse of the order in which they were
 * made.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::di {
namespace {

// The list outlives a single test, so the fixture has to clear it before each one.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "<Name>.<Hook>" for every lifecycle call it gets.
template <int N>
struct Service : IInitializable, ITickable, ILateTickable, IDisposable {
    using Interfaces = di::Interfaces<IInitializable, ITickable, ILateTickable, IDisposable>;
    // The number tells the services apart in the journal: Service<2> writes "S2.Tick".
    static std::string Name() { return "S" + std::to_string(N); }
    // Construction and deletion are written as well, so the tests can see when the container makes
    // and releases an object, not just when it calls the hooks.
    Service() { Journal().push_back(Name() + ".new"); }
    ~Service() override { Journal().push_back(Name() + ".delete"); }
    void Initialize() override { Journal().push_back(Name() + ".Initialize"); }
    void Tick() override { Journal().push_back(Name() + ".Tick"); }
    void LateTick() override { Journal().push_back(Name() + ".LateTick"); }
    void Dispose() override { Journal().push_back(Name() + ".Dispose"); }
};

// Counts its constructions, so a test can tell an object that was never made from one that was
// made and not disposed.
struct OnlyDisposable : IDisposable {
    using Interfaces = di::Interfaces<IDisposable>;
    static inline int made = 0;
    OnlyDisposable() { ++made; }
    void Dispose() override { Journal().push_back("OnlyDisposable.Dispose"); }
};

class ContainerLifecycleTest : public ::testing::Test {
protected:
    // The journal and the counter are static and would carry over from the test before. Console
    // output is off because one test makes hooks fail on purpose.
    ContainerLifecycleTest() {
        Journal().clear();
        OnlyDisposable::made = 0;
        core::Log::SetConsoleEnabled(false);
    }
    // Returns the lines so far and leaves the journal empty for the next phase.
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
    core::LogCapture log;
    // The engine ticks the started containers of its world; here the test does.
    test::HeadlessEngine host;
    // Has to stay below host: members are initialised in declaration order, and this one asks the
    // host for its world.
    Containers& containers = Containers::Of(host.world());
};

using Lines = std::vector<std::string>;

TEST_F(ContainerLifecycleTest, HooksRunInBindingOrderAndDisposeOnce) {
    // Held by pointer so that the test can destroy the container midway and still look at the
    // journal afterwards.
    auto container = std::make_unique<Container>(containers);
    container->BindInterfacesTo<Service<2>>().AsSingle();
    container->BindInterfacesAndSelfTo<Service<1>>().AsSingle();
    container->Bind<Service<3>>().AsSingle().NonLazy();  // made at start, but bound to no lifecycle contract
    EXPECT_TRUE(Take().empty());

    container->Start();
    EXPECT_TRUE(container->started());
    // S3 was bound last but is made first, because non-lazy objects come before those needed for
    // their lifecycle hooks. All three exist before the first Initialize runs, and S3 gets none
    // because it is bound just as itself.
    EXPECT_EQ(Take(), (Lines{"S3.new", "S2.new", "S1.new", "S2.Initialize", "S1.Initialize"}));
    container->Start();  // once
    EXPECT_TRUE(Take().empty());

    containers.Tick();
    containers.LateTick();
    EXPECT_EQ(Take(), (Lines{"S2.Tick", "S1.Tick", "S2.LateTick", "S1.LateTick"}));

    container->Dispose();
    EXPECT_EQ(Take(), (Lines{"S2.Dispose", "S1.Dispose", "S1.delete", "S2.delete", "S3.delete"}));  // newest first
    // A second Dispose, a tick and the destructor must all find nothing left to do.
    container->Dispose();
    containers.Tick();
    container.reset();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContainerLifecycleTest, DisposeOnlyDisposesWhatExists) {
    {
        Container container(containers);
        container.BindInterfacesTo<OnlyDisposable>().AsSingle();
        container.Start();
        container.Dispose();
        EXPECT_EQ(OnlyDisposable::made, 0);  // never needed, so never made just to be disposed
    }
    {
        // The count is still 0 here, so the single object counted below comes from the Resolve in
        // this block.
        Container container(containers);
        container.BindInterfacesAndSelfTo<OnlyDisposable>().AsSingle();
        container.Start();
        container.Resolve<OnlyDisposable>();
    }  // the destructor disposes
    EXPECT_EQ(OnlyDisposable::made, 1);
    EXPECT_EQ(Take(), Lines{"OnlyDisposable.Dispose"});
}

// The child gets a parent instead of the registry, yet the registry ticks it too, after the parent
// that was started first.
TEST_F(ContainerLifecycleTest, ParentAndChildTickTheirOwnObjectsOnly) {
    Container parent(containers);
    parent.BindInterfacesTo<Service<1>>().AsSingle();
    Container child(&parent);
    child.BindInterfacesTo<Service<2>>().AsSingle();
    parent.Start();
    child.Start();
    Take();
    containers.Tick();
    EXPECT_EQ(Take(), (Lines{"S1.Tick", "S2.Tick"}));
    child.Dispose();
    containers.Tick();
    // The first two lines come from disposing the child and the last from the tick after it: the
    // parent goes on without S2.
    EXPECT_EQ(Take(), (Lines{"S2.Dispose", "S2.delete", "S1.Tick"}));
}

TEST_F(ContainerLifecycleTest, ATickMayDisposeItsOwnContainer) {
    struct Closer : ITickable {
        using Interfaces = di::Interfaces<ITickable>;
        Container* container = nullptr;
        // Nothing binds Container here: the container doing the building hands itself out.
        void Inject(Injector& in) { in(container); }
        void Tick() override { container->Dispose(); }
    };
    Container container(containers);
    // Closer is bound before Service<1>, so its tick disposes the container while Service<1> is
    // still waiting for its own tick in the same round.
    container.BindInterfacesTo<Closer>().AsSingle();
    container.BindInterfacesTo<Service<1>>().AsSingle();
    container.Start();
    Take();
    containers.Tick();
    EXPECT_EQ(Take(), (Lines{"S1.Dispose", "S1.delete"}));  // no tick for an object already gone
}

TEST_F(ContainerLifecycleTest, FailingHooksAreLoggedAndTheRestGoOn) {
    struct Faulty : ITickable, IDisposable {
        using Interfaces = di::Interfaces<ITickable, IDisposable>;
        void Tick() override { throw InvalidOperationError("tick failed"); }
        void Dispose() override { throw InvalidOperationError("dispose failed"); }
    };
    Container container(containers);
    // Bound first, so both of its errors are thrown before Service<1> has had its turn.
    container.BindInterfacesTo<Faulty>().AsSingle();
    container.BindInterfacesTo<Service<1>>().AsSingle();
    container.Start();
    Take();
    containers.Tick();
    container.Dispose();
    EXPECT_EQ(Take(), (Lines{"S1.Tick", "S1.Dispose", "S1.delete"}));
    // Each failure becomes one error line, the error type followed by its message, in the order in
    // which they happened.
    EXPECT_EQ(log.Texts(core::LogLevel::Error),
              (Lines{"InvalidOperationError: tick failed", "InvalidOperationError: dispose failed"}));
}

}  // namespace
}  // namespace gb::engine::di
