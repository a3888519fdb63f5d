#pragma once
#include "engine/di/Id.h"

namespace gb::engine::di {

class Container;

// A member resolved on first use instead of at injection, for services that need
// each other or are bound later than their user is created.
template <class T>
class Lazy {
public:
    T& Value();
    T* operator->() { return &Value(); }
    bool bound() const { return container_ != nullptr; }

private:
    friend class Injector;
    Container* container_ = nullptr;
    Id id_;
    T* value_ = nullptr;
};

}  // namespace gb::engine::di
