/*
 * Fills a settings object in three passes: each property in declaration order, then the
 * post-processors by priority, then the object's own PostProcess. A failure in one property or
 * post-processor is logged and the passes go on.
 */
#include "game/configs/ConfigTypeFiller.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::configs {
using engine::core::Log;

void ConfigTypeFiller::Fill(const Configurable& classToBeFilled) {
    propertiesList.clear();
    if (!classToBeFilled) throw ArgumentError("Value cannot be null. (Parameter 'classToBeFilled')");
    // The pointers lead into the type's own property list, so the type has to stay alive and
    // unchanged while they are used.
    for (const auto& property : classToBeFilled.Type().Properties()) propertiesList.push_back(&property);

    for (const ConfigPropertyInfo* property : propertiesList) {
        try {
            FillPropertyOf(classToBeFilled, *property);
        } catch (const std::exception& e) {
            Log::Exception(e);
            // An empty source marks the property as not filled in the report.
            if (Report)
                Report->RecordProperty(classToBeFilled.Type().Name(),
                                       {property->Name, GetPropertyKey(*property), std::nullopt});
        }
    }

    auto ordered = propertiesList;
    // The stable sort keeps declaration order among equals: priorities 1, 5, 1 run as the second
    // property, the first, then the third.
    std::stable_sort(ordered.begin(), ordered.end(), [](const ConfigPropertyInfo* a, const ConfigPropertyInfo* b) {
        return a->Marker.Priority > b->Marker.Priority;
    });
    for (const ConfigPropertyInfo* property : ordered) {
        try {
            // This runs for properties that failed to fill as well, so a post-processor may meet
            // the value the constructor left.
            PostProcessorsFactory->Create(property->Marker.PostProcessor)->Process(classToBeFilled, *property);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }

    if (IPostProcessable* postProcessable = classToBeFilled.Type().AsPostProcessable(classToBeFilled.Object()))
        postProcessable->PostProcess();
}

void ConfigTypeFiller::FillPropertyOf(const Configurable& obj, const ConfigPropertyInfo& property) {
    auto filler = FillerFactory->CreateFillerFor(property);
    const std::string key = GetPropertyKey(property);
    ConfigOrigin origin = filler->Fill(obj, property, key, property.Marker.IsMultiConfig);
    if (Report) Report->RecordProperty(obj.Type().Name(), {property.Name, key, origin.source});
}

std::string ConfigTypeFiller::GetPropertyKey(const ConfigPropertyInfo& property) {
    return property.Marker.Key.empty() ? property.Name : property.Marker.Key;
}

}  // namespace gb::configs
