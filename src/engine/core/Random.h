#pragma once
#include <cstdint>
#include <random>

namespace gb::engine::core {

// A uniform pseudo-random generator. Default construction seeds from the system's
// entropy source; the engine's global generator is reseeded by `--seed`.
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // Uniform float in [min, max].
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value();

private:
    std::mt19937_64 engine_;
};

// The engine's global generator (main thread only).
class Random {
public:
    static RandomGenerator& Global();
    static void Seed(std::uint64_t seed) { Global().Seed(seed); }
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) { return Global().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static float Value() { return Global().Value(); }
};

}  // namespace gb::engine::core
