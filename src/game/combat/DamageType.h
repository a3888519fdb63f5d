#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::combat {

// What kind of harm a hit does. Every hit carries exactly one kind; an entity's immunity and a
// car's last-hit record are sets of them, hence the bit values.
enum class DamageType : std::int32_t {
    None = 0,
    Normal = 1,
    Collision = 2,
    Explosion = 4,
    Web = 8,
    Lightning = 16,
    SlowDown = 32,
};
GB_ENUM_NAMES(DamageType, None, Normal, Collision, Explosion, Web, Lightning, SlowDown)

constexpr DamageType operator|(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr DamageType operator&(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// True when the two sets share at least one kind.
constexpr bool HasAny(DamageType set, DamageType kinds) {
    return (set & kinds) != DamageType::None;
}

}  // namespace gb::combat
