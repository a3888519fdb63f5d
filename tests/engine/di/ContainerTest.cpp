/*
 * Checks how a container finds, builds and shares objects, and what it reports when it can't. The
 * tests bind small types, resolve them directly or as members of another object, and compare
 * addresses, values and construction counts. A type names the members it wants in its Inject
 * method by chaining calls on the Injector, where an id or an optional mark applies to the member
 * that follows it. Extra arguments passed for one build are tried before bindings.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/di/Container.h"

namespace gb::engine::di {
namespace {

struct ILevelProvider {
    virtual ~ILevelProvider() = default;
    virtual int Level() const = 0;
};
// Needs a virtual function, here the destructor, because a test uses dynamic_cast to get from this
// interface back to the concrete type.
struct IScoreKeeper {
    virtual ~IScoreKeeper() = default;
};

// Counts default constructions and not copies. The count is static, so the fixture sets it back to
// 0.
struct Counter {
    static inline int made = 0;
    Counter() { ++made; }
};

// The Counter member counts how many providers are made, so a test can prove that two interfaces
// led to one object.
struct LevelProvider : ILevelProvider, IScoreKeeper {
    using Interfaces = di::Interfaces<ILevelProvider, IScoreKeeper>;
    int level = 1;
    Counter counter;
    int Level() const override { return level; }
};

// Asks for one interface as a plain pointer and the other as a shared pointer, to cover both kinds
// of member in one build.
struct Garage {
    ILevelProvider* levels = nullptr;
    std::shared_ptr<IScoreKeeper> score;
    void Inject(Injector& in) { in(levels)(score); }
};

struct Engine {
    std::string name;
};

// Serves as a binding id. The registered names turn up in error texts, as in "with id 'Remote'".
enum class Origin { Local, Remote };
GB_ENUM_NAMES(Origin, Local, Remote)

struct Fetcher {
    std::string from;
};

// Both members have the same type, so nothing but the ids can tell them apart. One id is an enum
// value and the other a text.
struct Downloader {
    Fetcher* remote = nullptr;
    Fetcher* local = nullptr;
    void Inject(Injector& in) { in.Id(Origin::Remote)(remote).Id("Local")(local); }
};

// The container is made without a world or a parent, so whatever a test finds in it was bound by
// that test.
class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() { Counter::made = 0; }
    Container container;
};

TEST_F(ContainerTest, SingleSharesOneObjectTransientMakesOneEachTime) {
    container.Bind<Counter>().AsSingle();
    container.Bind<Engine>().AsTransient();
    EXPECT_EQ(&container.Resolve<Counter>(), &container.Resolve<Counter>());
    EXPECT_EQ(Counter::made, 1);

    Engine* a = &container.Resolve<Engine>();
    Engine* b = &container.Resolve<Engine>();
    // The container keeps both objects alive, so different addresses really mean two objects and
    // not memory used again.
    EXPECT_NE(a, b);
    a->name = "still ours";  // a transient handed out as a plain pointer lives as long as the container
    EXPECT_EQ(a->name, "still ours");

    auto shared = container.ResolveShared<Engine>();
    EXPECT_NE(shared.get(), b);
}

TEST_F(ContainerTest, InterfacesOfOneStatementShareOneInstance) {
    container.BindInterfacesAndSelfTo<LevelProvider>().AsSingle();
    auto& provider = container.Resolve<LevelProvider>();
    EXPECT_EQ(&container.Resolve<ILevelProvider>(), static_cast<ILevelProvider*>(&provider));
    EXPECT_EQ(&container.Resolve<IScoreKeeper>(), static_cast<IScoreKeeper*>(&provider));
    EXPECT_EQ(Counter::made, 1);

    // A second container, because the first has already bound the type as itself.
    Container other;
    other.BindInterfacesTo<LevelProvider>().AsSingle();
    EXPECT_NE(other.TryResolve<ILevelProvider>(), nullptr);
    EXPECT_EQ(other.TryResolve<LevelProvider>(), nullptr);  // not bound as itself
}

TEST_F(ContainerTest, MembersAreInjectedAsPointersAndSharedPointers) {
    container.BindInterfacesTo<LevelProvider>().AsSingle();
    container.Bind<Garage>().AsTransient();
    auto garage = container.ResolveShared<Garage>();
    ASSERT_NE(garage->levels, nullptr);
    ASSERT_NE(garage->score, nullptr);
    // Two interface pointers into one object can hold different addresses, so both are cast back
    // to the concrete type before they are compared.
    EXPECT_EQ(dynamic_cast<LevelProvider*>(garage->levels), dynamic_cast<LevelProvider*>(garage->score.get()));
    EXPECT_EQ(Counter::made, 1);
}

TEST_F(ContainerTest, SharedPointerMembersOfTransientBindingsGetOneNewObject) {
    struct Holder {
        std::shared_ptr<Counter> counter;
        void Inject(Injector& in) { in(counter); }
    };
    container.Bind<Counter>().AsTransient();
    // Holder has no binding: Instantiate builds a type directly and takes just its members from
    // the container.
    auto holder = container.Instantiate<Holder>();
    ASSERT_NE(holder->counter, nullptr);
    EXPECT_EQ(Counter::made, 1);
    EXPECT_EQ(holder->counter.use_count(), 1);  // owned by the member alone
}

TEST_F(ContainerTest, IdsTellBindingsApart) {
    container.Bind<Fetcher>().FromInstance(std::make_shared<Fetcher>(Fetcher{"remote"})).WithId(Origin::Remote);
    container.Bind<Fetcher>().FromInstance(std::make_shared<Fetcher>(Fetcher{"local"})).WithId("Local");
    auto downloader = container.Instantiate<Downloader>();
    EXPECT_EQ(downloader->remote->from, "remote");
    EXPECT_EQ(downloader->local->from, "local");
    EXPECT_EQ(container.TryResolve<Fetcher>(), nullptr);  // no binding without an id
    EXPECT_TRUE(container.HasBinding(typeid(Fetcher), Origin::Remote));
    // Without an id, ResolveAll collects the bindings whatever their ids are, while a single
    // resolve above finds none of them.
    EXPECT_EQ(container.ResolveAll<Fetcher>().size(), 2u);

    // A second binding with the same type and id is accepted here. The conflict comes up only when
    // a single object is asked for.
    container.Bind<Fetcher>().FromInstance(std::make_shared<Fetcher>(Fetcher{"again"})).WithId("Local");
    try {
        container.Resolve<Fetcher>("Local");
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Found multiple matches when only one was expected for type 'Fetcher'");
    }
}

TEST_F(ContainerTest, ChildrenSeeTheirParentsAndShadowThem) {
    container.Bind<Fetcher>().FromInstance(std::make_shared<Fetcher>(Fetcher{"parent"}));
    container.Bind<Engine>().FromInstance(std::make_shared<Engine>(Engine{"parent engine"}));
    Container child(&container);
    child.Bind<Fetcher>().FromInstance(std::make_shared<Fetcher>(Fetcher{"child"}));

    EXPECT_EQ(child.Resolve<Fetcher>().from, "child");
    EXPECT_EQ(child.Resolve<Engine>().name, "parent engine");
    // A binding in the child isn't visible from the parent.
    EXPECT_EQ(container.Resolve<Fetcher>().from, "parent");
    std::vector<std::string> all;
    for (Fetcher* f : child.ResolveAll<Fetcher>()) all.push_back(f->from);
    // Shadowing applies to single resolves. ResolveAll returns both, the nearest container first.
    EXPECT_EQ(all, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(ContainerTest, MissingBindingsNameTheMemberAndTheObjectBeingBuilt) {
    struct NeedsLevels {
        ILevelProvider* levels = nullptr;
        void Inject(Injector& in) { in(levels); }
    };
    struct NeedsRemote {
        Fetcher* fetcher = nullptr;
        void Inject(Injector& in) { in.Id(Origin::Remote)(fetcher); }
    };
    // Its own member can be found, but that member can't be built, so the failure lies one level
    // down. The error names NeedsLevels, the object being built at that point, and not Outer.
    struct Outer {
        NeedsLevels* inner = nullptr;
        void Inject(Injector& in) { in(inner); }
    };
    container.Bind<NeedsLevels>().AsSingle();
    container.Bind<Outer>().AsSingle();
    // A direct resolve has no object being built, so its text ends after the type. An id, where
    // there is one, stands between the type and that object.
    struct Case {
        std::function<void()> resolve;
        const char* error;
    } cases[] = {
        {[&] { container.Resolve<ILevelProvider>(); }, "Unable to resolve 'ILevelProvider'"},
        {[&] { container.Instantiate<NeedsLevels>(); },
         "Unable to resolve 'ILevelProvider' while building object with type 'NeedsLevels'"},
        {[&] { container.Resolve<Outer>(); },
         "Unable to resolve 'ILevelProvider' while building object with type 'NeedsLevels'"},
        {[&] { container.Instantiate<NeedsRemote>(); },
         "Unable to resolve 'Fetcher' with id 'Remote' while building object with type 'NeedsRemote'"},
    };
    for (auto& c : cases) {
        try {
            c.resolve();
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // A failed build can be retried once the binding exists.
    container.BindInterfacesTo<LevelProvider>().AsSingle();
    // Outer and NeedsLevels failed above. This works only if the failed attempts left neither a
    // half-built single nor a mark that the type is still being built.
    EXPECT_NE(container.Resolve<Outer>().inner->levels, nullptr);
}

TEST_F(ContainerTest, CircularDependenciesAreReportedAndLazyBreaksThem) {
    // Each type points to the other, so one has to be declared ahead.
    struct Chicken;
    struct Egg {
        Chicken* chicken = nullptr;
        void Inject(Injector& in) { in(chicken); }
    };
    struct Chicken {
        Egg* egg = nullptr;
        void Inject(Injector& in) { in(egg); }
    };
    container.Bind<Egg>().AsSingle();
    container.Bind<Chicken>().AsSingle();
    // Egg asks for Chicken, which asks for Egg again while Egg is still being built. That has to
    // end in an error and not in endless recursion.
    EXPECT_THROW(container.Resolve<Egg>(), InvalidOperationError);

    struct LazyChicken {
        // A lazy member is looked up when it is used, so LazyChicken is complete before LazyEgg is
        // needed.
        Lazy<struct LazyEgg> egg;
        void Inject(Injector& in) { in.Lazy(egg); }
    };
    struct LazyEgg {
        LazyChicken* chicken = nullptr;
        void Inject(Injector& in) { in(chicken); }
    };
    Container other;
    other.Bind<LazyChicken>().AsSingle();
    other.Bind<LazyEgg>().AsSingle();
    auto& chicken = other.Resolve<LazyChicken>();
    // The first use of egg builds LazyEgg, which finds the finished chicken. The way there and
    // back ends at the same object.
    EXPECT_EQ(chicken.egg->chicken, &chicken);
    EXPECT_EQ(&chicken.egg.Value(), &other.Resolve<LazyEgg>());
}

TEST_F(ContainerTest, LazyResolvesOnFirstUse) {
    struct User {
        Lazy<Counter> counter;
        Lazy<Fetcher> fetcher;
        void Inject(Injector& in) { in.Lazy(counter).Id("Late")(fetcher); }
    };
    container.Bind<Counter>().AsSingle();
    auto user = container.Instantiate<User>();
    // A lazy member counts as bound once it has been injected. The zero count below shows that
    // nothing has been resolved yet.
    EXPECT_TRUE(user->counter.bound());
    EXPECT_EQ(Counter::made, 0);
    EXPECT_EQ(&user->counter.Value(), &container.Resolve<Counter>());
    EXPECT_EQ(Counter::made, 1);

    // Bound after the user was made: still found, with the member's id.
    EXPECT_THROW(user->fetcher.Value(), InvalidOperationError);
    container.Bind<Fetcher>().FromInstance(std::make_shared<Fetcher>(Fetcher{"late"})).WithId("Late");
    // The same member threw a moment ago, so a failed lookup isn't remembered and the next use
    // tries again.
    EXPECT_EQ(user->fetcher->from, "late");

    // Never passed to an Injector, so it has no container to ask.
    Lazy<Counter> never;
    EXPECT_FALSE(never.bound());
    try {
        never.Value();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Lazy member of type Counter was never injected");
    }
}

TEST_F(ContainerTest, OptionalMembersMayStayEmpty) {
    struct User {
        Fetcher* fetcher = nullptr;
        std::shared_ptr<Engine> engine;
        int level = 7;
        Counter* counter = nullptr;
        // Optional is repeated for three members and left out for counter, which is why Counter
        // has to be bound below.
        void Inject(Injector& in) { in.Optional()(fetcher).Optional()(engine).Optional()(level)(counter); }
    };
    container.Bind<Counter>().AsSingle();
    auto user = container.Instantiate<User>();
    EXPECT_EQ(user->fetcher, nullptr);
    EXPECT_EQ(user->engine, nullptr);
    // A member without a match keeps its initial value and isn't set to 0.
    EXPECT_EQ(user->level, 7);
    EXPECT_NE(user->counter, nullptr);

    // Optional covers one member only.
    struct Strict {
        Fetcher* a = nullptr;
        Fetcher* b = nullptr;
        void Inject(Injector& in) { in.Optional()(a)(b); }
    };
    // The missing a is skipped, then b is required again and has no binding.
    EXPECT_THROW(container.Instantiate<Strict>(), InvalidOperationError);
}

struct Vehicle {
    virtual ~Vehicle() = default;
};
struct Truck : Vehicle {};

TEST_F(ContainerTest, ExtraArgumentsAreMatchedByTypeEachUsedOnce) {
    struct Spawned {
        int first = 0;
        int second = 0;
        std::string name;
        Vehicle* vehicle = nullptr;
        Vehicle* other = nullptr;
        Counter* counter = nullptr;
        // Members are filled in the order of this chain, and each takes a matching argument that
        // is still unused.
        void Inject(Injector& in) { in(first)(second)(name)(vehicle).Optional()(other)(counter); }
    };
    container.Bind<Counter>().AsSingle();
    Truck truck;
    Args args;
    // Only the order among arguments of one type matters: the text comes first here although name
    // is filled third, while 3 and 4 go to first and second in the order they were added.
    args.Add(std::string("mine"));
    args.Add(3);
    args.Add(&truck);  // a derived pointer serves a base pointer member
    args.Add(4);
    auto spawned = container.Instantiate<Spawned>(&args);
    EXPECT_EQ(spawned->first, 3);
    EXPECT_EQ(spawned->second, 4);
    EXPECT_EQ(spawned->name, "mine");
    EXPECT_EQ(spawned->vehicle, &truck);
    EXPECT_EQ(spawned->other, nullptr);  // the truck was used already
    // No argument fits this member, so it comes from the binding.
    EXPECT_EQ(spawned->counter, &container.Resolve<Counter>());

    // An exact match wins over an earlier derived one; values not given come from bindings.
    struct Picky {
        Vehicle* vehicle = nullptr;
        int number = 0;
        void Inject(Injector& in) { in(vehicle)(number); }
    };
    Vehicle plain;
    Args mixed;
    mixed.Add(&truck);
    mixed.Add(&plain);
    // Plain values can be bound as well. The member is an int, so it gets a copy of the number.
    container.Bind<int>().FromInstance(std::make_shared<int>(11));
    auto picky = container.Instantiate<Picky>(&mixed);
    EXPECT_EQ(picky->vehicle, &plain);
    EXPECT_EQ(picky->number, 11);
}

TEST_F(ContainerTest, FromMethodAndFromInstance) {
    int calls = 0;
    container.Bind<Engine>()
        .FromMethod<Engine>([&](Container&) {
            ++calls;
            return std::make_shared<Engine>(Engine{"made"});
        })
        .AsSingle();
    EXPECT_EQ(container.Resolve<Engine>().name, "made");
    // Called for its effect on the count: as a single, the second resolve must not run the method
    // again.
    container.Resolve<Engine>();
    EXPECT_EQ(calls, 1);

    // A plain pointer is used as it is: the container returns this very object, and the local
    // variable remains its owner.
    Fetcher outside{"outside"};
    container.Bind<Fetcher>().FromInstance(&outside);
    EXPECT_EQ(&container.Resolve<Fetcher>(), &outside);
    // A null instance is refused while binding, before anyone resolves it.
    EXPECT_THROW(container.Bind<Counter>().FromInstance(std::shared_ptr<Counter>()), ArgumentError);
}

}  // namespace
}  // namespace gb::engine::di
