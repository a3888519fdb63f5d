#pragma once
#include "engine/core/Error.h"
#include "game/wallet/Amount.h"
#include "game/wallet/ICurrencyType.h"
#include "game/wallet/IHasAmount.h"

namespace gb::wallet {

// An amount of one currency. Build it with MoneyExt::Of (or MoneyFactory::Create), which makes
// sure the currency is the registered instance.
class Money : public IHasAmount {
public:
    Money() = default;
    Money(wallet::Amount amount, const ICurrencyType& currency) : moneyAmount(amount), Type(&currency) {}

    wallet::Amount Amount() const override { return moneyAmount; }
    // The currency; ArgumentError for money made without one.
    const ICurrencyType& Currency() const;

    wallet::Amount moneyAmount;
    const ICurrencyType* Type = nullptr;
};

inline const ICurrencyType& Money::Currency() const {
    if (!Type) throw ArgumentError("Money without a currency");
    return *Type;
}

}  // namespace gb::wallet
