/*
 * Declares a stateless movement type whose method is defined out of line.
 */
#pragma once

struct Movement {
    void Move();
};
