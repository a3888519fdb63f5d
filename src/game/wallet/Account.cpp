/*
 * Keeps a balance and a running spent total. Add and Spend share one path: check the currency,
 * update the totals, then fire a signal, so its handlers see the new state. Inject must come
 * before either, since announcing uses the signal bus without a null test.
 */
#include "game/wallet/Account.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/wallet/MoneyFactory.h"
#include "game/wallet/TransactionCompleted.h"

namespace gb::wallet {

Account::Account(const ICurrencyType& currency, std::int32_t amount) : currency_(&currency), amount_(amount) {}

Account::Account(const AccountSave& save, const MoneyFactory& factory)
    : currency_(&factory.TypeOf(save.currency)), amount_(save.amount), spent_(save.spent) {}

void Account::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void Account::CheckCurrency(const Money& money) const {
    // Compared by address, so an equal name is not enough: money and account must share the same
    // currency object.
    if (money.Type == currency_) return;
    throw InvalidOperationError(Format("Can not operate with currency of type {0}. Account currency type: {1}",
                                       money.Type ? money.Type->Name() : "null", currency_->Name()));
}

void Account::Add(const Money& money, const std::string& info) {
    CheckCurrency(money);
    amount_ = amount_ + money.Amount();
    Announce(TransactionType::Received, money.Amount(), info);
}

void Account::Spend(const Money& money, const std::string& info) {
    CheckCurrency(money);
    // The balance is not checked: spending 30 from 20 leaves -10, so callers that forbid debt must
    // ask CanSpent first.
    amount_ = amount_ - money.Amount();
    spent_ = spent_ + money.Amount();
    // The announced change is signed: spending 30 raises spent_ by 30 but is reported as -30.
    Announce(TransactionType::Spend, -money.Amount(), info);
}

void Account::Announce(TransactionType type, wallet::Amount change, const std::string& info) {
    signalBus_->Fire(TransactionCompleted{currency_, amount_, spent_, Transaction{info, type, change}});
}

}  // namespace gb::wallet
