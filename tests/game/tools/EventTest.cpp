/*
 * Checks the order in which an event calls its handlers and that the list stays sound when
 * handlers change it, raise the event again or throw. Each test records its calls in a vector and
 * compares the whole sequence, so an extra, missing or misplaced call shows up.
 */
#include "game/tools/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gb::tools::test {
namespace {

TEST(EventTest, CallsHandlersInSubscriptionOrderUntilUnsubscribed) {
    Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_NE(a, b);

    event.Invoke(1);
    event.Unsubscribe(a);
    event.Invoke(2);
    event.Unsubscribe(a);  // already gone: nothing happens

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(event.handlerCount(), 1u);
}

TEST(EventTest, HandlersMayChangeTheSubscriptionsWhileRaised) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handler, which captures them by reference and reads the values
    // assigned after it was subscribed.
    Event<>::Token self = 0, later = 0;
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);  // destroys this handler's entry while it runs
        event.Unsubscribe(later);
        event.Subscribe([&] { calls.push_back("added"); });
    });
    later = event.Subscribe([&] { calls.push_back("later"); });

    // Only "self" runs: "later" is removed before its turn, and the handler added during the raise
    // waits for the next one.
    event.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(EventTest, AHandlerThatThrowsDuringANestedRaiseLeavesTheEventWhole) {
    Event<int> event;
    std::vector<int> calls;
    Event<int>::Token thrower = 0;
    event.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) event.Invoke(1);
    });
    thrower = event.Subscribe([&](int depth) {
        // Leaves before throwing, so the removal happens two raises deep and has to survive the
        // exception.
        event.Unsubscribe(thrower);
        if (depth == 1) throw std::runtime_error("handler failed");
    });

    // The first handler records 0 and raises 1; there it records 1 and the second handler throws
    // through both raises. The raise of 2 then reaches the first handler alone.
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    EXPECT_EQ(event.handlerCount(), 1u) << "the thrower left while raised";
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace gb::tools::test
