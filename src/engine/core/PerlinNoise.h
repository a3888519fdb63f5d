#pragma once

namespace gb::engine::core {

// Smooth two-dimensional gradient noise (Perlin's improved noise) scaled to about 0..1: nearby
// points give nearby values, whole-number points give 0.5, and the pattern repeats every 256
// units. Used for slow organic drifts rather than randomness.
class PerlinNoise {
public:
    static float Sample(float x, float y);
};

}  // namespace gb::engine::core
