#pragma once
#include <span>

namespace gb::combat {
class IHittable;
}

namespace gb::attacks {

// The receivers that interacted with one resolved attack, in the order they were found. The
// list is the resolver's own buffer, reused by every strike: it holds until that resolver
// resolves again.
struct AttackResult {
    std::span<combat::IHittable* const> allHittables;

    bool HasHits() const { return !allHittables.empty(); }
};

}  // namespace gb::attacks
