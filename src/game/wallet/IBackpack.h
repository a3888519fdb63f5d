#pragma once
#include <functional>
#include <vector>

#include "game/tools/Event.h"
#include "game/wallet/Money.h"

namespace gb::wallet {

// What a level collects before it goes into the wallet; never saved.
class IBackpack {
public:
    using UpdateHandler = std::function<void(const Money&)>;
    using Subscription = tools::Event<const Money&>::Token;

    virtual ~IBackpack() = default;
    // OnUpdate: the new total of a currency whenever it changes.
    virtual Subscription SubscribeOnUpdate(UpdateHandler handler) = 0;
    virtual void UnsubscribeOnUpdate(Subscription subscription) = 0;
    virtual void Add(const Money& money) = 0;
    virtual Amount GetAmountOf(const ICurrencyType& currency) = 0;
    virtual bool HasAmountOf(const Money& money) = 0;
    virtual bool TrySpend(const Money& money) = 0;
    virtual std::vector<Money> GetContent() const = 0;
    // Empties the backpack and returns what it held; with `applyContents` that goes into the wallet.
    virtual std::vector<Money> Refresh(bool applyContents) = 0;
};

}  // namespace gb::wallet
