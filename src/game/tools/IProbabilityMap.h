#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace gb::tools {

// A bag of items drawn at random, each with a chance proportional to its weight.
template <class T>
class IProbabilityMap {
public:
    using Predicate = std::function<bool(const T&)>;

    virtual ~IProbabilityMap() = default;

    virtual void Add(const T& item, std::int32_t weight) = 0;
    virtual void Add(const T& item) = 0;
    virtual void Remove(const T& item) = 0;
    virtual void Clear() = 0;
    // A new map holding the entries whose item satisfies `predicate`, in order.
    virtual std::unique_ptr<IProbabilityMap<T>> Where(const Predicate& predicate) const = 0;
    // A random item, or the empty value T{} when nothing can be drawn.
    virtual T Get() = 0;
};

}  // namespace gb::tools
