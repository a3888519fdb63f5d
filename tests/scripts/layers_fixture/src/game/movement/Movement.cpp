/*
 * Implements the move step, which logs one word and changes no state.
 */
#include "game/movement/Movement.h"

#include "engine/core/Log.h"

void Movement::Move() { Log("move"); }
