#pragma once
#include <string>

#include "engine/core/Log.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::crafting {

// The registered currency of that name, or nullptr with an error line: configuration may name
// a currency the game does not have.
inline const wallet::ICurrencyType* FindCurrency(const wallet::MoneyFactory& factory, const std::string& name) {
    try {
        return &factory.TypeOf(name);
    } catch (const std::exception& error) {
        engine::core::Log::Error("Cannot fetch the currency \"" + name + "\": " + error.what());
        return nullptr;
    }
}

}  // namespace gb::crafting
