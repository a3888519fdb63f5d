#pragma once
#include "game/configs/ConfigPropertyFiller.h"

namespace gb::configs {

// Fills properties whose values are JSON, of any type.
class JsonConfigPropertyFiller : public ConfigPropertyFiller {
protected:
    void ThrowIfTypeOfPropertyIsNotCorrect(const ConfigPropertyInfo&) const override {}
    ConfigPropertyInfo::Assign GetParserMethodForTypeOf(const ConfigPropertyInfo& property) const override;
};

}  // namespace gb::configs
