/*
 * Gives each kind of damager a fixed number and repeats the names for conversion to text, so the
 * two lists have to change together.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::damagers {

// The kinds of pooled damagers.
enum class DamagerType : std::int32_t {
    Simple = 0,
    Spider = 1,
    Bat = 2,
    Explosion = 3,
    Ricochet = 4,
    Acne = 5,
    TurtleMine = 6,
    BananaMine = 7,
    CockroachMinion = 8,
};
GB_ENUM_NAMES(DamagerType, Simple, Spider, Bat, Explosion, Ricochet, Acne, TurtleMine, BananaMine, CockroachMinion)

}  // namespace gb::damagers
