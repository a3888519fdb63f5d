#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace gb::engine::di {

// Extra values handed to one object's injection (a fired signal's values for a
// command, spawn parameters for a pooled object). A member takes the first unused
// value whose type equals its own or, for pointers, derives from it; each value is
// used once.
class Args {
public:
    template <class T>
    void Add(T value) {
        using V = std::decay_t<T>;
        Entry e;
        e.type = &typeid(V);
        auto holder = std::make_shared<V>(std::move(value));
        e.value = holder.get();
        e.holder = holder;
        if constexpr (std::is_pointer_v<V> && std::is_polymorphic_v<std::remove_pointer_t<V>>) {
            // Lets a member of a base pointer type recognise a derived pointer.
            e.throwPointer = [](void* slot) { throw *static_cast<V*>(slot); };
        }
        if constexpr (std::is_pointer_v<V>) hasNull_ |= *holder == nullptr;
        if constexpr (requires { holder->get(); }) hasNull_ |= holder->get() == nullptr;
        entries_.push_back(std::move(e));
    }

    // Whether one of the values is an absent object (a null pointer).
    bool HasNull() const { return hasNull_; }

    // The first unused value usable as T, marked used; nullptr when there is none.
    template <class T>
    T* Take() {
        for (auto& e : entries_) {
            if (e.used) continue;
            if (*e.type == typeid(T)) {
                e.used = true;
                return static_cast<T*>(e.value);
            }
        }
        if constexpr (std::is_pointer_v<T>) {
            for (auto& e : entries_) {
                if (e.used || !e.throwPointer) continue;
                try {
                    e.throwPointer(e.value);
                } catch (T converted) {
                    e.used = true;
                    e.converted = std::make_shared<T>(converted);
                    return static_cast<T*>(e.converted.get());
                } catch (...) {
                }
            }
        }
        return nullptr;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        void* value = nullptr;
        std::shared_ptr<void> holder;
        std::shared_ptr<void> converted;
        void (*throwPointer)(void*) = nullptr;
        bool used = false;
    };
    std::vector<Entry> entries_;
    bool hasNull_ = false;
};

}  // namespace gb::engine::di
