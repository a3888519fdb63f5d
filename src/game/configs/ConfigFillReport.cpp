/*
 * Collects what the filling of settings objects reports and turns it into JSON. RecordProperty
 * keeps objects_ and properties_ in step, which SourceOf and ToJson then read; the setters simply
 * overwrite the earlier state.
 */
#include "game/configs/ConfigFillReport.h"

#include <algorithm>

namespace gb::configs {

void ConfigFillReport::SetServices(std::string mainService, std::string backupService, std::string primary) {
    mainService_ = std::move(mainService);
    backupService_ = std::move(backupService);
    primary_ = std::move(primary);
}

void ConfigFillReport::SetRemoteState(bool loaded, bool timedOut) {
    remoteLoaded_ = loaded;
    remoteTimedOut_ = timedOut;
}

// Recording a property again replaces its earlier record in place, so a later source wins and no
// name appears twice within an object.
void ConfigFillReport::RecordProperty(const std::string& object, Property property) {
    if (std::find(objects_.begin(), objects_.end(), object) == objects_.end()) objects_.push_back(object);
    auto& list = properties_[object];
    auto same = std::find_if(list.begin(), list.end(), [&](const Property& p) { return p.name == property.name; });
    if (same != list.end()) {
        *same = std::move(property);
    } else {
        list.push_back(std::move(property));
    }
}

// An unknown object, an unknown property and a property without a source all give nothing.
std::optional<std::string> ConfigFillReport::SourceOf(const std::string& object, const std::string& property) const {
    auto it = properties_.find(object);
    if (it == properties_.end()) return std::nullopt;
    for (const auto& p : it->second)
        if (p.name == property) return p.source;
    return std::nullopt;
}

nlohmann::json ConfigFillReport::ToJson() const {
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& object : objects_) {
        nlohmann::json properties = nlohmann::json::object();
        // at() finds every object because RecordProperty adds to both containers. The nested
        // pairs, each starting with a string, become a JSON object rather than an array.
        for (const auto& p : properties_.at(object))
            properties[p.name] = {{"key", p.key}, {"from", p.source.value_or("unassigned")}};
        settings[object] = std::move(properties);
    }
    return {{"mainService", mainService_},    {"backupService", backupService_},   {"primary", primary_},
            {"remoteLoaded", remoteLoaded_},  {"remoteTimedOut", remoteTimedOut_}, {"applied", applied_},
            {"settings", std::move(settings)}};
}

}  // namespace gb::configs
