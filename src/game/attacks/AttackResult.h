#pragma once
#include <vector>

namespace gb::combat {
class IHittable;
}

namespace gb::attacks {

// The receivers that interacted with one resolved attack, in the order they were found.
struct AttackResult {
    std::vector<combat::IHittable*> allHittables;

    bool HasHits() const { return !allHittables.empty(); }
};

}  // namespace gb::attacks
