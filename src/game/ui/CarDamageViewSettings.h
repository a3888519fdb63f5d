#pragma once
#include <string>

namespace gb::ui {

// The template of the numbers that fly off hit cars.
struct CarDamageViewSettings {
    std::string carDamageViewPrefab = "UI/CarDamageView";

    template <class V>
    static void Reflect(V& v) {
        v("carDamageViewPrefab", &CarDamageViewSettings::carDamageViewPrefab);
    }
};

}  // namespace gb::ui
