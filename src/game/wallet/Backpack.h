#pragma once
#include <utility>
#include <vector>

#include "engine/di/Injector.h"
#include "game/wallet/IBackpack.h"
#include "game/wallet/IWallet.h"

namespace gb::wallet {

class Backpack : public IBackpack {
public:
    // The reason given to the wallet for what the backpack moves into it.
    static constexpr const char* Info = "Backpack";

    void Inject(engine::di::Injector& in);

    Subscription SubscribeOnUpdate(UpdateHandler handler) override { return onUpdate_.Subscribe(std::move(handler)); }
    void UnsubscribeOnUpdate(Subscription subscription) override { onUpdate_.Unsubscribe(subscription); }
    void Add(const Money& money) override;
    // A currency asked about for the first time gets an entry of 0.
    Amount GetAmountOf(const ICurrencyType& currency) override;
    bool HasAmountOf(const Money& money) override { return GetAmountOf(money.Currency()) >= money.Amount(); }
    bool TrySpend(const Money& money) override;
    // One entry per currency, in the order they were first seen.
    std::vector<Money> GetContent() const override;
    std::vector<Money> Refresh(bool applyContents) override;

private:
    Amount& Entry(const ICurrencyType& currency);

    IWallet* wallet_ = nullptr;
    std::vector<std::pair<const ICurrencyType*, Amount>> accounts_;
    tools::Event<const Money&> onUpdate_;
};

}  // namespace gb::wallet
