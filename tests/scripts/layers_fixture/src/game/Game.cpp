/*
 * Creates two default cars, logs one fixed line and exits.
 */
#include <vector>

#include "engine/core/Log.h"
#include "game/cars/Car.h"

int main() {
    std::vector<Car> cars(2);
    Log("two cars");
}
