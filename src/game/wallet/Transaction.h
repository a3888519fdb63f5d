#pragma once
#include <string>

#include "game/wallet/Amount.h"
#include "game/wallet/TransactionType.h"

namespace gb::wallet {

// One change of an account: why (the caller's text, e.g. "Backpack"), which way, and how much
// (positive when received, negative when spent).
struct Transaction {
    std::string Info;
    TransactionType Type = TransactionType::Received;
    wallet::Amount Amount;
};

}  // namespace gb::wallet
