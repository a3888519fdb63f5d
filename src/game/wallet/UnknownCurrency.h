#pragma once
#include "game/wallet/CurrencyType.h"

namespace gb::wallet {

// Stands for a currency that is not known.
class UnknownCurrency : public CurrencyType<UnknownCurrency> {
public:
    const std::string& Name() const override {
        static const std::string name = "Unknown";
        return name;
    }
};

}  // namespace gb::wallet
