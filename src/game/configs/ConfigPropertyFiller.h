#pragma once
#include <memory>
#include <string>

#include "game/configs/BackedUpConfigApplier.h"
#include "game/configs/ConfigPropertyInfo.h"
#include "game/configs/Configurable.h"
#include "game/configs/Parser.h"

namespace gb::configs {

// Fills one property of a settings object from the applier's value.
class ConfigPropertyFiller {
public:
    virtual ~ConfigPropertyFiller() = default;

    std::shared_ptr<const configs::Parser> Parser;
    std::shared_ptr<BackedUpConfigApplier> ConfigApplier;

    // Where the value came from. KeyNotFoundError "No such key in ConfigFetcher: ..." when no
    // provider has the key, Error "Failed to fill property with key ..." for any other failure;
    // the property then keeps its value.
    virtual ConfigOrigin Fill(const Configurable& obj, const ConfigPropertyInfo& property, const std::string& key,
                              bool useMultiConfig);

protected:
    virtual void ThrowIfTypeOfPropertyIsNotCorrect(const ConfigPropertyInfo& property) const = 0;
    virtual ConfigPropertyInfo::Assign GetParserMethodForTypeOf(const ConfigPropertyInfo& property) const = 0;

private:
    void FillImpl(const Configurable& obj, const ConfigPropertyInfo& property, const std::string& value);
};

}  // namespace gb::configs
