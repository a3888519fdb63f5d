/*
 * Fills one injected member per call, choosing the source at compile time from the member's type.
 * A pointer, shared_ptr or plain value is taken from args_ if a match is there, then looked up in
 * container_ under nextId_, and a miss ends in Fail() unless optional_ is set. An optional miss
 * leaves the member as it was.
 */
#pragma once
// Template definitions of Injector; included by Container.h once Container is complete.
#include <memory>

namespace gb::engine::di {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class M>
Injector& Injector::operator()(M& member) {
    // Tested before the general pointer branch, which would also match Container* and send it
    // through args_ and a lookup.
    if constexpr (std::is_same_v<M, Container*>) {
        member = &container_;
    } else if constexpr (std::is_pointer_v<M>) {
        using T = std::remove_pointer_t<M>;
        if (M* given = args_ ? args_->Take<M>() : nullptr) {
            member = *given;
        } else if (T* resolved = container_.TryResolve<T>(nextId_)) {
            member = resolved;
        } else if (!optional_) {
            Fail(TypeName<T>());
        }
    } else if constexpr (detail::IsSharedPtr<M>::value) {
        using T = typename M::element_type;
        if (M* given = args_ ? args_->Take<M>() : nullptr) {
            member = *given;
        } else if (std::shared_ptr<void> owner;
                   T* resolved = static_cast<T*>(container_.ResolveRaw(typeid(T), nextId_, &owner))) {
            // The aliasing constructor shares ownership with owner while pointing at resolved.
            member = M(owner, resolved);  // one object, also for transient bindings
        } else if (!optional_) {
            Fail(TypeName<T>());
        }
    } else {
        if (M* given = args_ ? args_->Take<M>() : nullptr) {
            member = *given;
        } else if (M* bound = container_.TryResolve<M>(nextId_)) {
            // Assigned by value, so the member does not follow later changes to the bound object.
            member = *bound;
        } else if (!optional_) {
            Fail(TypeName<M>());
        }
    }
    Reset();
    return *this;
}

template <class T>
Injector& Injector::operator()(di::Lazy<T>& member) {
    // Nothing is looked up here, so a missing binding goes unnoticed at injection; the id is
    // stored for the later lookup.
    member.container_ = &container_;
    member.id_ = nextId_;
    member.value_ = nullptr;
    Reset();
    return *this;
}

}  // namespace gb::engine::di
