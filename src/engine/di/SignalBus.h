#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/Args.h"

namespace gb::engine::di {

// A signal that is also delivered to subscribers of marker types lists them:
//     struct LevelCompleting { using Markers = signals::Markers<ILevelEnding>; };
namespace signals {
template <class... M>
struct Markers {};
}  // namespace signals

// What subscribers of any form receive about a firing.
struct FiredSignal {
    const std::type_info* type;  // the fired signal's own type
    const std::string* typeName;
    const void* object;  // the signal, as the subscribed type (the marker for marker delivery)
    // Copies the signal's values (its `Values()` tuple) into `args`, at call time.
    void (*copyValues)(const void* signal, Args& args);
    const void* signal;  // the fired signal as its own type
};

// Declared signals and their subscribers. Firing delivers synchronously, first to
// the signal's own subscribers, then to each marker's, in subscription order.
//
// Declaring. A signal is declared once, by the installer of the area that owns it (the
// level flow's signals by the level module); firing an undeclared signal is an error, so a
// missing module is found at once rather than by a signal nobody hears.
//
// Delivery. Handlers run on the caller's thread, during Fire, one after the other. A handler
// that fires another signal delivers that one to the end before the outer delivery goes
// on: subscribers that must see the outer signal before anything it starts subscribe before
// the command lists bound to it. Subscribing or unsubscribing inside a handler is allowed:
// new subscribers first hear the next firing, and one removed meanwhile is not called again.
// An exception from a handler stops the delivery and reaches the caller of Fire.
//
// Threads. Main thread only; worker threads post to the main thread and fire from there.
class SignalBus {
public:
    using SubscriptionId = std::uint64_t;
    // Subscribers hear a firing in the order they subscribed, command runs included. A run may
    // fire further signals before its first wait, so a subscriber that comes later hears the
    // nested signal first. Observers that must hear signals in the order they were fired (a
    // state tracker) subscribe Ahead: they hear a firing before every in-order subscriber,
    // whatever the order of subscription.
    enum class Delivery { Ahead, InOrder };

    template <class T>
    void DeclareSignal();
    template <class T>
    bool IsDeclared() const {
        return declared_.count(std::type_index(typeid(T))) > 0;
    }

    template <class T>
    SubscriptionId Subscribe(std::function<void(const T&)> handler) {
        return Add(typeid(T), {}, [h = std::move(handler)](const FiredSignal& s) { h(*static_cast<const T*>(s.object)); });
    }
    template <class T>
    SubscriptionId Subscribe(std::function<void()> handler) {
        return Add(typeid(T), {}, [h = std::move(handler)](const FiredSignal&) { h(); });
    }
    template <class T>
    SubscriptionId SubscribeAhead(std::function<void()> handler) {
        return Add(typeid(T), {}, [h = std::move(handler)](const FiredSignal&) { h(); }, Delivery::Ahead);
    }
    template <class T, class O>
    void Subscribe(O* owner, void (O::*method)(const T&)) {
        Add(typeid(T), KeyOf(owner, method), [owner, method](const FiredSignal& s) {
            (owner->*method)(*static_cast<const T*>(s.object));
        });
    }
    template <class T, class O>
    void Subscribe(O* owner, void (O::*method)()) {
        Add(typeid(T), KeyOf(owner, method), [owner, method](const FiredSignal&) { (owner->*method)(); });
    }
    // The raw form, for code that needs the firing itself (the command sequencer).
    SubscriptionId SubscribeRaw(const std::type_info& type, std::function<void(const FiredSignal&)> handler,
                                const void* owner, Delivery delivery = Delivery::InOrder);

    // Unsubscribing what is not subscribed is an error.
    template <class T>
    void Unsubscribe(SubscriptionId id) {
        Remove(typeid(T), id, {});
    }
    template <class T, class O>
    void Unsubscribe(O* owner, void (O::*method)(const T&)) {
        Remove(typeid(T), 0, KeyOf(owner, method));
    }
    template <class T, class O>
    void Unsubscribe(O* owner, void (O::*method)()) {
        Remove(typeid(T), 0, KeyOf(owner, method));
    }
    void UnsubscribeRaw(const std::type_info& type, SubscriptionId id);

    // Firing a signal nobody declared is an error.
    template <class T>
    void Fire(const T& signal = T{});

    std::size_t SubscriberCount(const std::type_info& type) const;

private:
    using Key = std::vector<unsigned char>;
    struct Subscription {
        SubscriptionId id;
        Key key;
        std::function<void(const FiredSignal&)> handler;
        Delivery delivery = Delivery::InOrder;
    };
    template <class O, class F>
    static Key KeyOf(O* owner, F method) {
        Key key(sizeof(owner) + sizeof(method));
        std::memcpy(key.data(), &owner, sizeof(owner));
        std::memcpy(key.data() + sizeof(owner), &method, sizeof(method));
        return key;
    }
    SubscriptionId Add(const std::type_info& type, Key key, std::function<void(const FiredSignal&)> handler,
                       Delivery delivery = Delivery::InOrder);
    void Remove(const std::type_info& type, SubscriptionId id, const Key& key);
    void Deliver(const std::type_info& to, const FiredSignal& signal);
    void CheckDeclared(const std::type_info& type) const;

    template <class T>
    static void CopyValues(const void* signal, Args& args) {
        if constexpr (requires(const T& t) { t.Values(); }) {
            std::apply([&](const auto&... v) { (args.Add(v), ...); }, static_cast<const T*>(signal)->Values());
        }
    }

    std::unordered_map<std::type_index, std::string> declared_;
    std::unordered_map<std::type_index, std::vector<Subscription>> subscriptions_;
    SubscriptionId nextId_ = 1;
};

namespace detail {
template <class T>
struct MarkerList {
    using type = signals::Markers<>;
};
template <class T>
    requires requires { typename T::Markers; }
struct MarkerList<T> {
    using type = typename T::Markers;
};
}  // namespace detail

template <class T>
void SignalBus::DeclareSignal() {
    declared_.emplace(std::type_index(typeid(T)), TypeName<T>());
    [this]<class... M>(signals::Markers<M...>*) {
        (declared_.emplace(std::type_index(typeid(M)), TypeName<M>()), ...);
    }(static_cast<typename detail::MarkerList<T>::type*>(nullptr));
}

template <class T>
void SignalBus::Fire(const T& signal) {
    CheckDeclared(typeid(T));
    FiredSignal fired{&typeid(T), &TypeName<T>(), &signal, &CopyValues<T>, &signal};
    Deliver(typeid(T), fired);
    [&]<class... M>(signals::Markers<M...>*) {
        ((fired.object = static_cast<const M*>(&signal), Deliver(typeid(M), fired)), ...);
    }(static_cast<typename detail::MarkerList<T>::type*>(nullptr));
}

}  // namespace gb::engine::di
