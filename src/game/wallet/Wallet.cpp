/*
 * Holds balances as a list of accounts and finds the right one by comparing currency addresses,
 * which relies on each currency having one shared instance. Add and TrySpend get or create the
 * account, change it, then let ApplySaveRule decide about saving. Serialize and Deserialize turn
 * the list into a save block and back, and PrepareInitialSave builds such a block from the
 * configuration.
 */
#include "game/wallet/Wallet.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::wallet {

void Wallet::Inject(engine::di::Injector& in) {
    SaveableComponent::Inject(in);
    in(accountFactory_)(config_)(moneyFactory_);
}

Amount Wallet::GetAmountOf(const ICurrencyType& currency) const {
    for (const auto& account : accounts_)
        if (&account->Currency() == &currency) return account->Amount();
    return 0;
}

Account* Wallet::GetAccount(const ICurrencyType& currency) {
    for (const auto& account : accounts_)
        if (&account->Currency() == &currency) return account.get();
    return nullptr;
}

Account& Wallet::GetOrCreateAccount(const ICurrencyType& currency) {
    if (Account* account = GetAccount(currency)) return *account;
    // The vector holds shared pointers, so its growth moves no account and references handed out
    // earlier stay valid.
    accounts_.push_back(accountFactory_->Create(currency, 0));
    return *accounts_.back();
}

void Wallet::Add(const Money& money, const std::string& info) {
    GetOrCreateAccount(money.Currency()).Add(money, info);
    ApplySaveRule(TransactionType::Received);
}

bool Wallet::TrySpend(const Money& money, const std::string& info) {
    Account& account = GetOrCreateAccount(money.Currency());
    // The account exists by now, so a refused spend in a new currency still leaves an entry of 0
    // in the list.
    if (money.Amount() > account.Amount()) return false;
    account.Spend(money, info);
    ApplySaveRule(TransactionType::Spend);
    return true;
}

// Under SaveOnlyAfterSpent an Add schedules nothing while a successful TrySpend does; DoNotSave
// matches neither condition.
void Wallet::ApplySaveRule(TransactionType type) {
    if (saveLogic_ == WalletSaveBehaviour::AlwaysSave ||
        (saveLogic_ == WalletSaveBehaviour::SaveOnlyAfterSpent && type == TransactionType::Spend))
        ScheduleSave();
}

WalletSave Wallet::PrepareInitialSave() {
    WalletSave save;
    for (const auto& [name, amount] : config_->Defaults.Currencies) {
        try {
            // Called just for its throw on an unknown name, which skips this entry and lets the
            // loop go on.
            moneyFactory_->TypeOf(name);
        } catch (const KeyNotFoundError& error) {
            engine::core::Log::Error("Wallet defaults name a currency that does not exist: " +
                                     std::string(error.what()));
            continue;
        }
        save.accounts.push_back(AccountSave{name, static_cast<double>(amount), 0});
    }
    return save;
}

WalletSave Wallet::Serialize() const {
    WalletSave save;
    for (const auto& account : accounts_) {
        save.accounts.push_back(
            AccountSave{account->Currency().Name(), account->Amount().value, account->Spent().value});
    }
    return save;
}

void Wallet::Deserialize(const WalletSave& save, engine::serial::UtcDateTime) {
    std::vector<std::shared_ptr<Account>> accounts;
    for (const AccountSave& accountSave : save.accounts) {
        auto account = accountFactory_->Create(accountSave);
        // A currency listed twice keeps its last account, at its first place.
        auto same = std::find_if(accounts.begin(), accounts.end(),
                                 [&](const auto& other) { return &other->Currency() == &account->Currency(); });
        if (same != accounts.end()) {
            *same = std::move(account);
        } else {
            accounts.push_back(std::move(account));
        }
    }
    // Reached only when every Create has succeeded, so a throw leaves the old list in place. Saved
    // entries A=5, B=2, A=7 end as A=7, B=2. Fetch pointers from GetAccount again afterwards, as
    // the accounts are replaced.
    accounts_ = std::move(accounts);
}

}  // namespace gb::wallet
