#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::cars {

// The kind of a car, named after its weapon; every car template carries one.
enum class CarType : std::int32_t {
    None = 0,
    Base = 1,
    Simple = 2,
    Bat = 3,
    Spider = 4,
    Rino = 5,
    Tiger = 6,
    Turtle = 7,
    Monkey = 8,
    Acne = 9,
    Cockroach = 10,
    Cowboy = 11,
    Frog = 12,
    Poppy = 13,
    Siren = 14,
};
GB_ENUM_NAMES(CarType, None, Base, Simple, Bat, Spider, Rino, Tiger, Turtle, Monkey, Acne, Cockroach, Cowboy, Frog,
              Poppy, Siren)

}  // namespace gb::cars
