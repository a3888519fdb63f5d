/*
 * Defines a car as a plain holder of its movement, by value.
 */
#pragma once
#include "game/movement/Movement.h"

struct Car {
    Movement movement;
};
