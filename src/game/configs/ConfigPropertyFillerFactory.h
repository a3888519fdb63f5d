#pragma once
#include <memory>

#include "game/configs/ConfigPropertyFiller.h"

namespace gb::configs {

// Makes the filler for a property, holding this factory's applier and parser.
class ConfigPropertyFillerFactory {
public:
    std::shared_ptr<BackedUpConfigApplier> ConfigApplier;
    std::shared_ptr<const configs::Parser> Parser;

    // InvalidOperationError "Property info is of unknown type" for a property not marked as JSON.
    std::shared_ptr<ConfigPropertyFiller> CreateFillerFor(const ConfigPropertyInfo& property) const;
    std::shared_ptr<ConfigPropertyFiller> Create(std::shared_ptr<ConfigPropertyFiller> filler) const;
};

}  // namespace gb::configs
