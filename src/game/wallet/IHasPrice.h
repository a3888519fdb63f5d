#pragma once
#include "game/wallet/Money.h"

namespace gb::wallet {

// Something the player can buy.
class IHasPrice {
public:
    virtual ~IHasPrice() = default;
    virtual Money Price() const = 0;
};

}  // namespace gb::wallet
