/*
 * Keeps, for each signal type, a list of subscriptions in the order they were added, and calls
 * them when a signal is delivered. Subscribing and firing both require the type to be declared
 * first. A subscription is removed either by its id or by a byte key made from the owner and
 * method.
 */
#include "engine/di/SignalBus.h"

#include <algorithm>

namespace gb::engine::di {

void SignalBus::CheckDeclared(const std::type_info& type) const {
    if (!declared_.count(std::type_index(type)))
        throw InvalidOperationError("Fired undeclared signal '" + TypeNameOf(type) + "'!");
}

SignalBus::SubscriptionId SignalBus::Add(const std::type_info& type, Key key,
                                         std::function<void(const FiredSignal&)> handler, Delivery delivery) {
    if (!declared_.count(std::type_index(type)))
        throw InvalidOperationError("Tried subscribing to undeclared signal '" + TypeNameOf(type) + "'!");
    // One counter serves all signal types, so an id is unique across the whole bus; Deliver()
    // relies on this to recognise a live subscription.
    SubscriptionId id = nextId_++;
    subscriptions_[std::type_index(type)].push_back({id, std::move(key), std::move(handler), delivery});
    return id;
}

SignalBus::SubscriptionId SignalBus::SubscribeRaw(const std::type_info& type,
                                                  std::function<void(const FiredSignal&)> handler, const void* owner,
                                                  Delivery delivery) {
    // The key holds the bytes of the owner pointer alone, without a method; UnsubscribeRaw()
    // passes an empty key and so matches by id instead.
    Key key(sizeof(owner));
    std::memcpy(key.data(), &owner, sizeof(owner));
    return Add(type, std::move(key), std::move(handler), delivery);
}

// With a non-empty key the id is ignored. Only the first match is erased, so an owner that
// subscribed the same method twice must unsubscribe twice.
void SignalBus::Remove(const std::type_info& type, SubscriptionId id, const Key& key) {
    auto it = subscriptions_.find(std::type_index(type));
    if (it != subscriptions_.end()) {
        auto& list = it->second;
        auto match = std::find_if(list.begin(), list.end(),
                                  // Ids start at 1, so a zero id matches nothing.
                                  [&](const Subscription& s) { return key.empty() ? s.id == id : s.key == key; });
        if (match != list.end()) {
            list.erase(match);
            return;
        }
    }
    throw InvalidOperationError("Called unsubscribe for signal '" + TypeNameOf(type) +
                                "' but could not find corresponding subscribe.");
}

void SignalBus::UnsubscribeRaw(const std::type_info& type, SubscriptionId id) { Remove(type, id, {}); }

void SignalBus::Deliver(const std::type_info& to, const FiredSignal& signal) {
    auto it = subscriptions_.find(std::type_index(to));
    if (it == subscriptions_.end() || it->second.empty()) return;
    // A copy: handlers may subscribe or unsubscribe while the signal is delivered. New
    // subscribers wait for the next firing; one unsubscribed meanwhile is not called, as
    // its owner may be gone.
    auto handlers = it->second;
    // Two passes over the same copy: subscriptions 1 InOrder, 2 Ahead and 3 InOrder are called as
    // 2, 1, 3. The passes cover one type only, so an Ahead subscriber of a marker still hears
    // after all subscribers of the signal's own type.
    for (Delivery pass : {Delivery::Ahead, Delivery::InOrder}) {
        for (auto& s : handlers) {
            if (s.delivery != pass) continue;
            // Checked again before each call, because any earlier handler may have changed the
            // live list.
            auto& live = subscriptions_[std::type_index(to)];
            bool subscribed =
                std::any_of(live.begin(), live.end(), [&](const Subscription& l) { return l.id == s.id; });
            if (subscribed) s.handler(signal);
        }
    }
}

std::size_t SignalBus::SubscriberCount(const std::type_info& type) const {
    auto it = subscriptions_.find(std::type_index(type));
    return it == subscriptions_.end() ? 0 : it->second.size();
}

}  // namespace gb::engine::di
