/*
 * Draws uniform numbers from one Mersenne Twister engine, whose state moves on with each draw.
 */
#include "engine/core/Random.h"

namespace gb::engine::core {

RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<std::int32_t>(min, maxExclusive - 1)(engine_);
}

float RandomGenerator::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

float RandomGenerator::Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(engine_); }

RandomGenerator& Random::Global() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace gb::engine::core
