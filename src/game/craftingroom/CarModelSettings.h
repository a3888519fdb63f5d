#pragma once
#include <string>
#include <vector>

namespace gb::craftingroom {

// A crafted result's display model, by result id.
struct CarModelEntry {
    std::string model;  // template resource path
    std::string id;

    template <class V>
    static void Reflect(V& v) {
        v("model", &CarModelEntry::model);
        v("id", &CarModelEntry::id);
    }
};

// The display models of every crafted result ("Settings/CarModelSettings").
struct CarModelSettings {
    std::vector<CarModelEntry> models;

    template <class V>
    static void Reflect(V& v) {
        v("models", &CarModelSettings::models);
    }
};

}  // namespace gb::craftingroom
