#pragma once
#include <memory>

#include "game/wallet/MoneyFactory.h"

namespace gb::wallet {

// The usual way to build money: `MoneyExt::Of(5, Bat::SingleInstance())`, through the factory the
// wallet module made.
class MoneyExt {
public:
    // InvalidOperationError while no wallet module has set its factory.
    static MoneyFactory& Factory();
    static void SetFactory(std::shared_ptr<MoneyFactory> factory);

    static Money Of(Amount amount, const ICurrencyType& currency) { return Factory().Create(currency, amount); }
};

}  // namespace gb::wallet
