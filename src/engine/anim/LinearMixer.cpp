/*
 * Turns a mixer's parameter into a pair of neighbouring clips and their weights; the thresholds
 * must be in ascending order.
 */
#include "engine/anim/LinearMixer.h"

namespace gb::engine::anim {

LinearMixer::Blend LinearMixer::Weights() const {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return {};
    if (parameter <= clips.front().threshold) return {0, 0, 0};
    if (parameter >= clips.back().threshold) return {count - 1, count - 1, 0};
    int upper = 1;
    while (upper < count - 1 && clips[upper].threshold < parameter) ++upper;
    const float low = clips[upper - 1].threshold;
    const float span = clips[upper].threshold - low;
    // Thresholds 0, 0.5 and 1 with a parameter of 0.6 give clips 1 and 2 and a weight of 0.1 / 0.5
    // = 0.2.
    return {upper - 1, upper, span > 0 ? (parameter - low) / span : 1};
}

float LinearMixer::WeightOf(int index) const {
    const Blend blend = Weights();
    float weight = 0;
    // At the ends both indices are equal, so the two parts add up to 1.
    if (index == blend.first) weight += 1 - blend.weight;
    if (index == blend.second) weight += blend.weight;
    return weight;
}

}  // namespace gb::engine::anim
