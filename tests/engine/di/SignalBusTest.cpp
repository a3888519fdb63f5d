#include <gtest/gtest.h>

#include <memory>

#include "engine/di/SignalBus.h"

namespace gb::engine::di {
namespace {

struct ILevelEnding {
    virtual ~ILevelEnding() = default;
};
struct IScored {
    virtual ~IScored() = default;
    int points = 0;
};
struct LevelCompleting : ILevelEnding, IScored {
    using Markers = signals::Markers<ILevelEnding, IScored>;
    int level = 0;
    std::string name;
    auto Values() const { return std::make_tuple(level, name); }
};
struct Tick {};
struct Undeclared {};

class SignalBusTest : public ::testing::Test {
protected:
    SignalBusTest() {
        bus.DeclareSignal<LevelCompleting>();
        bus.DeclareSignal<Tick>();
    }
    SignalBus bus;
    std::vector<std::string> got;
};

TEST_F(SignalBusTest, DeliversToTheSignalsTypeThenEachMarkerInOrder) {
    EXPECT_TRUE(bus.IsDeclared<ILevelEnding>());
    EXPECT_TRUE(bus.IsDeclared<IScored>());
    bus.Subscribe<IScored>([&](const IScored& s) { got.push_back("scored " + std::to_string(s.points)); });
    bus.Subscribe<ILevelEnding>([&] { got.push_back("ending"); });
    bus.Subscribe<LevelCompleting>([&](const LevelCompleting& s) { got.push_back("completing " + s.name); });
    bus.Subscribe<LevelCompleting>([&] { got.push_back("completing, second"); });

    LevelCompleting signal;
    signal.name = "Docks";
    signal.points = 30;
    bus.Fire(signal);
    EXPECT_EQ(got, (std::vector<std::string>{"completing Docks", "completing, second", "ending", "scored 30"}));
}

TEST_F(SignalBusTest, RawSubscribersGetTheSignalAndItsValues) {
    const FiredSignal* seen = nullptr;
    Args args;
    bus.SubscribeRaw(
        typeid(IScored),
        [&](const FiredSignal& s) {
            seen = &s;
            s.copyValues(s.signal, args);
            EXPECT_EQ(*s.type, typeid(LevelCompleting));
            EXPECT_EQ(*s.typeName, "LevelCompleting");
            EXPECT_EQ(static_cast<const IScored*>(s.object)->points, 5);
        },
        this);
    LevelCompleting signal;
    signal.level = 4;
    signal.name = "Yard";
    signal.points = 5;
    bus.Fire(signal);
    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(*args.Take<int>(), 4);
    EXPECT_EQ(*args.Take<std::string>(), "Yard");
}

TEST_F(SignalBusTest, MemberFunctionSubscriptionsAreUnsubscribedByTheSamePair) {
    struct Listener {
        int completions = 0, ticks = 0;
        void OnCompleting(const LevelCompleting&) { ++completions; }
        void OnTick() { ++ticks; }
    } a, b;
    bus.Subscribe<LevelCompleting>(&a, &Listener::OnCompleting);
    bus.Subscribe<LevelCompleting>(&b, &Listener::OnCompleting);
    bus.Subscribe<Tick>(&a, &Listener::OnTick);
    bus.Fire<LevelCompleting>();
    bus.Unsubscribe<LevelCompleting>(&a, &Listener::OnCompleting);
    bus.Fire<LevelCompleting>();
    bus.Fire<Tick>();
    EXPECT_EQ(a.completions, 1);
    EXPECT_EQ(b.completions, 2);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_EQ(bus.SubscriberCount(typeid(LevelCompleting)), 1u);
}

TEST_F(SignalBusTest, MisuseIsAnError) {
    struct Listener {
        void OnTick() {}
    } listener;
    auto id = bus.Subscribe<Tick>([] {});
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* error;
    } cases[] = {
        {"fire undeclared", [&] { bus.Fire<Undeclared>(); }, "Fired undeclared signal 'Undeclared'!"},
        {"subscribe undeclared", [&] { bus.Subscribe<Undeclared>([] {}); },
         "Tried subscribing to undeclared signal 'Undeclared'!"},
        {"unknown id", [&] { bus.Unsubscribe<Tick>(id + 100); },
         "Called unsubscribe for signal 'Tick' but could not find corresponding subscribe."},
        {"id of another signal", [&] { bus.Unsubscribe<LevelCompleting>(id); },
         "Called unsubscribe for signal 'LevelCompleting' but could not find corresponding subscribe."},
        {"pair never subscribed", [&] { bus.Unsubscribe<Tick>(&listener, &Listener::OnTick); },
         "Called unsubscribe for signal 'Tick' but could not find corresponding subscribe."},
        {"twice", [&] { bus.Unsubscribe<Tick>(id); },
         "Called unsubscribe for signal 'Tick' but could not find corresponding subscribe."},
        {"id never given out", [&] { bus.Unsubscribe<Tick>(SignalBus::SubscriptionId{}); },
         "Called unsubscribe for signal 'Tick' but could not find corresponding subscribe."},
    };
    bus.Unsubscribe<Tick>(id);
    bus.Subscribe<Tick>([] {});  // must survive every failed unsubscribe
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(bus.SubscriberCount(typeid(Tick)), 1u);
    }
}

TEST_F(SignalBusTest, HandlersMayChangeSubscriptionsWhileASignalIsDelivered) {
    // The first handler drops a later one together with its owner, and adds a new one.
    auto owner = std::make_unique<std::string>("second");
    SignalBus::SubscriptionId secondId = 0;
    bus.Subscribe<Tick>([&] {
        got.push_back("first");
        bus.Unsubscribe<Tick>(secondId);
        owner.reset();
        bus.Subscribe<Tick>([&] { got.push_back("added"); });
    });
    secondId = bus.Subscribe<Tick>([&] { got.push_back(*owner); });
    SignalBus::SubscriptionId selfId = 0;
    selfId = bus.Subscribe<Tick>([&] {
        got.push_back("self");
        bus.Unsubscribe<Tick>(selfId);
    });

    bus.Fire<Tick>();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "self"}));
    EXPECT_EQ(bus.SubscriberCount(typeid(Tick)), 2u);
}

}  // namespace
}  // namespace gb::engine::di
