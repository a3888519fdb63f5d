#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigFillReport.h"
#include "game/configs/ConfigPropertyFillerFactory.h"
#include "game/configs/Configurable.h"
#include "game/configs/PostProcessorsFactory.h"

namespace gb::configs {

// Fills every configuration property of one settings object, in declaration order, then runs
// the properties' post-processors (higher priority first) and the object's own PostProcess.
class ConfigTypeFiller {
public:
    std::shared_ptr<ConfigPropertyFillerFactory> FillerFactory;
    std::shared_ptr<configs::PostProcessorsFactory> PostProcessorsFactory;
    // Told where each property was filled from, when set.
    std::shared_ptr<ConfigFillReport> Report;

    // A property that cannot be filled is logged and keeps its value; so is a failing
    // post-processor. An error of the object's PostProcess is the caller's.
    void Fill(const Configurable& classToBeFilled);

private:
    void FillPropertyOf(const Configurable& obj, const ConfigPropertyInfo& property);
    static std::string GetPropertyKey(const ConfigPropertyInfo& property);

    std::vector<const ConfigPropertyInfo*> propertiesList;
};

}  // namespace gb::configs
