#pragma once
#include <string>

#include "game/wallet/Account.h"
#include "game/wallet/Money.h"
#include "game/wallet/WalletSaveBehaviour.h"

namespace gb::wallet {

// The player's persistent balances, one account per currency.
class IWallet {
public:
    virtual ~IWallet() = default;
    virtual WalletSaveBehaviour SaveLogic() const = 0;
    virtual void SetSaveLogic(WalletSaveBehaviour behaviour) = 0;
    // 0 when there is no account; never makes one.
    virtual Amount GetAmountOf(const ICurrencyType& currency) const = 0;
    virtual bool HasAmountOf(const Money& money) const = 0;
    // The account, or nullptr.
    virtual Account* GetAccount(const ICurrencyType& currency) = 0;
    virtual void Add(const Money& money, const std::string& info) = 0;
    virtual bool CanSpend(const Money& money) const = 0;
    // False, changing no balance and announcing nothing, when the balance is too small.
    virtual bool TrySpend(const Money& money, const std::string& info) = 0;
};

}  // namespace gb::wallet
