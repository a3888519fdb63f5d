#pragma once
#include <tuple>

#include "game/wallet/Amount.h"
#include "game/wallet/ICurrencyType.h"
#include "game/wallet/Transaction.h"

namespace gb::wallet {

// Fired after every change of an account, with the account's state after it.
struct TransactionCompleted {
    const ICurrencyType* Type = nullptr;
    Amount Value;
    Amount TotalSpent;
    wallet::Transaction Transaction;

    auto Values() const { return std::tie(Type, Value, TotalSpent, Transaction); }
};

}  // namespace gb::wallet
