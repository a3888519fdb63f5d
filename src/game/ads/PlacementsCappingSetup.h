#pragma once
#include <string>
#include <vector>

namespace gb::ads {

// A group of ad placements that share one time capping, in seconds since the last ad of any of them.
struct PlacementsCappingSetup {
    std::vector<std::string> PlacementsGroup;
    float TimeCapping = 0;

    template <class V>
    static void Reflect(V& v) {
        v("PlacementsGroup", &PlacementsCappingSetup::PlacementsGroup);
        v("TimeCapping", &PlacementsCappingSetup::TimeCapping);
    }
};

}  // namespace gb::ads
