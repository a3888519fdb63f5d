#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/di/Args.h"
#include "engine/di/Id.h"
#include "engine/di/Lazy.h"

namespace gb::engine::di {

class Container;

// Hands an object its members: `in(levelProvider)(signalBus); in.Id(Origin::Remote)(fetcher);`.
// A member `T*` or `std::shared_ptr<T>` gets a service; a value member gets a copy of
// a matching extra argument (or of a bound value). Extra arguments are matched first,
// by type, each used once; what they do not cover comes from the container.
class Injector {
public:
    Injector(Container& container, Args* args, const std::string& targetType)
        : container_(container), args_(args), targetType_(targetType) {}

    template <class M>
    Injector& operator()(M& member);
    template <class T>
    Injector& operator()(Lazy<T>& member);

    // The id of the next member's binding.
    Injector& Id(const di::Id& id) {
        nextId_ = id;
        return *this;
    }
    // The next member may stay empty when nothing provides it.
    Injector& Optional() {
        optional_ = true;
        return *this;
    }
    template <class T>
    Injector& Lazy(di::Lazy<T>& member) {
        return (*this)(member);
    }

    Container& container() const { return container_; }
    const std::string& targetType() const { return targetType_; }

private:
    [[noreturn]] void Fail(const std::string& memberType);
    void Reset() {
        nextId_ = {};
        optional_ = false;
    }

    Container& container_;
    Args* args_;
    std::string targetType_;
    di::Id nextId_;
    bool optional_ = false;
};

}  // namespace gb::engine::di
