#pragma once
#include <memory>
#include <vector>

#include "game/saves/SaveableComponent.h"
#include "game/wallet/IAccountFactory.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/WalletConfig.h"
#include "game/wallet/WalletSave.h"

namespace gb::wallet {

class MoneyFactory;

// The accounts of the player, saved as the "Wallet" block. An account is made the first time a
// currency is added or spent. The first start takes the configured default currencies.
class Wallet : public saves::SaveableComponent<WalletSave>, public IWallet {
public:
    using Interfaces = engine::di::Interfaces<IWallet, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);

    WalletSaveBehaviour SaveLogic() const override { return saveLogic_; }
    void SetSaveLogic(WalletSaveBehaviour behaviour) override { saveLogic_ = behaviour; }
    Amount GetAmountOf(const ICurrencyType& currency) const override;
    bool HasAmountOf(const Money& money) const override { return GetAmountOf(money.Currency()) >= money.Amount(); }
    Account* GetAccount(const ICurrencyType& currency) override;
    void Add(const Money& money, const std::string& info) override;
    bool CanSpend(const Money& money) const override { return HasAmountOf(money); }
    bool TrySpend(const Money& money, const std::string& info) override;

    // The accounts in the order they were made.
    const std::vector<std::shared_ptr<Account>>& Accounts() const { return accounts_; }

    WalletSave Serialize() const override;
    // All or nothing: a save naming an unregistered currency raises the factory's not-found error
    // and the wallet keeps the accounts it had.
    void Deserialize(const WalletSave& save, engine::serial::UtcDateTime lastSaveTime) override;

protected:
    // The configured default currencies; those that are not registered are left out with an error,
    // so that a bad configuration value cannot stop the first start.
    WalletSave PrepareInitialSave() override;

private:
    Account& GetOrCreateAccount(const ICurrencyType& currency);
    void ApplySaveRule(TransactionType type);

    IAccountFactory* accountFactory_ = nullptr;
    WalletConfig* config_ = nullptr;
    MoneyFactory* moneyFactory_ = nullptr;
    std::vector<std::shared_ptr<Account>> accounts_;
    WalletSaveBehaviour saveLogic_ = WalletSaveBehaviour::DoNotSave;
};

}  // namespace gb::wallet
