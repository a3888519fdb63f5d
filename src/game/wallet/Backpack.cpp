/*
 * Collects money per currency apart from the wallet until Refresh empties it, paying the contents
 * in or dropping them. Updates carry a currency's new total, not the change.
 */
#include "game/wallet/Backpack.h"

#include "engine/di/Container.h"

namespace gb::wallet {

void Backpack::Inject(engine::di::Injector& in) {
    in(wallet_);
}

// A currency gets a zero entry on first access, so even GetAmountOf makes it appear in GetContent.
Amount& Backpack::Entry(const ICurrencyType& currency) {
    for (auto& [type, amount] : accounts_)
        if (type == &currency) return amount;
    return accounts_.emplace_back(&currency, Amount(0)).second;
}

Amount Backpack::GetAmountOf(const ICurrencyType& currency) {
    return Entry(currency);
}

void Backpack::Add(const Money& money) {
    Amount& total = Entry(money.Currency());
    total = total + money.Amount();
    onUpdate_.Invoke(Money(total, money.Currency()));
}

bool Backpack::TrySpend(const Money& money) {
    // Refusal comes before any subtraction, so no update is raised for it.
    if (!HasAmountOf(money)) return false;
    Amount& total = Entry(money.Currency());
    total = total - money.Amount();
    onUpdate_.Invoke(Money(total, money.Currency()));
    return true;
}

std::vector<Money> Backpack::GetContent() const {
    std::vector<Money> content;
    for (const auto& [type, amount] : accounts_) content.emplace_back(amount, *type);
    return content;
}

std::vector<Money> Backpack::Refresh(bool applyContents) {
    // The contents are copied and cleared before paying, so a handler run by the loop finds the
    // paid money already gone. When they are dropped instead, no update is raised.
    std::vector<Money> content = GetContent();
    accounts_.clear();
    if (applyContents) {
        for (const Money& item : content) {
            wallet_->Add(item, Info);
            onUpdate_.Invoke(Money(0, *item.Type));
        }
    }
    return content;
}

}  // namespace gb::wallet
