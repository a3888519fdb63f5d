#pragma once
#include <string>
#include <utility>
#include <vector>

namespace gb::configs {

// (key, value) pairs, in join order.
using KeyedValues = std::vector<std::pair<std::string, std::string>>;

// One JSON array text made of the items of several: each value, a JSON array, loses its brackets
// and its items join the whole. Blank values and empty arrays add nothing, so that no item of the
// join is left empty. FormatError names a value that is too short to be an array.
std::string JoinConfigArrays(const KeyedValues& values);

}  // namespace gb::configs
