#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace gb::engine::scene {

// A weak handle to a scene object or component: alive while the target exists and
// has not been destroyed. Async code checks it after every wait. T may also be an interface
// that a component implements (a lower area's view of a component above it).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    void Reset(T* target = nullptr) {
        if (!target) {
            ptr_.reset();
            return;
        }
        const Object* object = AsObject(target);
        if (!object)
            throw ArgumentError("A Ref holds scene objects only, not a " + TypeName<T>() + " outside the scene");
        auto owner = const_cast<Object*>(object)->weak_from_this().lock();
        ptr_ = owner ? std::shared_ptr<T>(owner, target) : std::shared_ptr<T>();
    }

    bool alive() const {
        auto p = ptr_.lock();
        return p && !AsObject(p.get())->IsDestroyed();
    }
    explicit operator bool() const { return alive(); }

    // The target, or nullptr once it is gone.
    T* get() const {
        auto p = ptr_.lock();
        return p && !AsObject(p.get())->IsDestroyed() ? p.get() : nullptr;
    }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError("The object of type " + TypeName<T>() + " has been destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    // Identity comparison, valid even after the target died.
    bool operator==(const Ref& other) const { return !ptr_.owner_before(other.ptr_) && !other.ptr_.owner_before(ptr_); }

private:
    static const Object* AsObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return dynamic_cast<const Object*>(target);
    }

    std::weak_ptr<T> ptr_;
};

}  // namespace gb::engine::scene
