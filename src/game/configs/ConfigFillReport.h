#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gb::configs {

// Where each settings object's properties were filled from, for the state dump and for tests:
// the services in use, whether the remote values arrived in time, and per property its key and
// the source of its value ("unassigned" when no provider could fill it).
class ConfigFillReport {
public:
    struct Property {
        std::string name;
        std::string key;
        std::optional<std::string> source;
    };

    void SetServices(std::string mainService, std::string backupService, std::string primary);
    void SetRemoteState(bool loaded, bool timedOut);
    void RecordProperty(const std::string& object, Property property);
    // Set once ApplyFetchedConfigsCommand filled every object it could.
    void MarkApplied() { applied_ = true; }
    bool IsApplied() const { return applied_; }

    // The source of a property's value, or nothing when it is unassigned or unknown.
    std::optional<std::string> SourceOf(const std::string& object, const std::string& property) const;
    nlohmann::json ToJson() const;

private:
    std::string mainService_;
    std::string backupService_;
    std::string primary_;
    bool remoteLoaded_ = false;
    bool remoteTimedOut_ = false;
    bool applied_ = false;
    std::vector<std::string> objects_;  // in filling order
    std::map<std::string, std::vector<Property>> properties_;
};

}  // namespace gb::configs
