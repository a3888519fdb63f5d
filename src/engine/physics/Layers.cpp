/*
 * Keeps one layer table for the whole program and answers name and mask lookups from it. Each
 * lookup goes through Table, which asks the resources for the settings and rebuilds only when the
 * returned pointer differs from the last one. Holding that pointer in source keeps the old asset
 * alive, so a new one cannot reuse its address and pass for it.
 */
#include "engine/physics/Layers.h"

#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace gb::engine::physics {

const LayerTable& Layers::Table() {
    // Rebuilt whenever the resources hand out another asset (another assets folder, a cleared cache).
    static std::shared_ptr<const LayerSettings> source;
    // source starts null, so without this flag a missing asset on the first call would look
    // unchanged and its error would not be logged.
    static bool loaded = false;
    static LayerTable table;
    auto settings = scene::Resources::Load<LayerSettings>("Settings/Layers");
    if (loaded && settings == source) return table;
    loaded = true;
    source = settings;
    // Resetting first drops the names of the previous asset. If From throws, the assignment below
    // never happens and this default table stays.
    table = LayerTable();
    if (!settings) {
        core::Log::Error("Settings/Layers is missing or invalid; only the Default layer exists");
        return table;
    }
    try {
        table = LayerTable::From(*settings);
    } catch (const Error& e) {
        core::Log::Error(std::string("Settings/Layers is invalid: ") + e.what() + "; only the Default layer exists");
    }
    return table;
}

int Layers::NameToLayer(std::string_view name) {
    return Table().NameToLayer(name);
}

// The view refers to the shared table, so a rebuild can invalidate it; copy the name to keep it.
std::string_view Layers::LayerToName(int layer) {
    return Table().LayerToName(layer);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) throw ArgumentError("There is no layer named '" + std::string(name) + "'");
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace gb::engine::physics
