#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "game/damagers/DamagerOwner.h"
#include "game/damagers/DamagerType.h"

namespace gb::damagers {

// The key of a damager pool: the kind, and whether the player or a bot releases it.
struct DamagerId {
    DamagerType damagerType = DamagerType::Simple;
    DamagerOwner damagerOwner = DamagerOwner::Player;

    template <class V>
    static void Reflect(V& v) {
        v("damagerType", &DamagerId::damagerType);
        v("damagerOwner", &DamagerId::damagerOwner);
    }

    // The key for a damager released by a car: the player's side or the bots'.
    static DamagerId For(DamagerType type, bool isPlayer) {
        return {type, isPlayer ? DamagerOwner::Player : DamagerOwner::Bot};
    }

    friend bool operator==(const DamagerId&, const DamagerId&) = default;
    // "Simple/Player", for messages.
    std::string ToString() const { return EnumToString(damagerType) + "/" + EnumToString(damagerOwner); }
};

}  // namespace gb::damagers

template <>
struct std::hash<gb::damagers::DamagerId> {
    std::size_t operator()(const gb::damagers::DamagerId& id) const noexcept {
        return static_cast<std::size_t>(id.damagerType) * 31u + static_cast<std::size_t>(id.damagerOwner);
    }
};
