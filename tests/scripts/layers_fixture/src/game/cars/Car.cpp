#include "game/cars/Car.h"
