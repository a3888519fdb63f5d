#pragma once
#include <cstdint>
#include <string>

#include "engine/di/Injector.h"
#include "game/wallet/AccountSave.h"
#include "game/wallet/Money.h"
#include "game/wallet/TransactionType.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::wallet {

class MoneyFactory;

// The balance of one currency and what was ever spent of it; every change is announced with
// TransactionCompleted. Made (and injected) by the account factory.
class Account {
public:
    Account(const ICurrencyType& currency, std::int32_t amount);
    // KeyNotFoundError when the save names a currency that is not registered.
    Account(const AccountSave& save, const MoneyFactory& factory);

    void Inject(engine::di::Injector& in);

    const ICurrencyType& Currency() const { return *currency_; }
    wallet::Amount Amount() const { return amount_; }
    wallet::Amount Spent() const { return spent_; }

    // Both raise InvalidOperationError, changing nothing, for money of another currency. Neither
    // checks the sign of the amount.
    void Add(const Money& money, const std::string& info);
    void Spend(const Money& money, const std::string& info);
    bool CanSpent(wallet::Amount amount) const { return amount <= amount_; }

private:
    void CheckCurrency(const Money& money) const;
    void Announce(TransactionType type, wallet::Amount change, const std::string& info);

    engine::di::SignalBus* signalBus_ = nullptr;
    const ICurrencyType* currency_;
    wallet::Amount amount_;
    wallet::Amount spent_;
};

}  // namespace gb::wallet
