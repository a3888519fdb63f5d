/*
 * Gives read access to an amount without saying its currency.
 */
#pragma once
#include "game/wallet/Amount.h"

namespace gb::wallet {

class IHasAmount {
public:
    virtual ~IHasAmount() = default;
    virtual wallet::Amount Amount() const = 0;
};

}  // namespace gb::wallet
