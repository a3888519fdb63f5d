#pragma once
#include "game/wallet/IAccountFactory.h"

namespace gb::engine::di {
class Container;
}

namespace gb::wallet {

// Accounts injected by the container, so that they get the signal bus.
class StrangeAccountFactory : public IAccountFactory {
public:
    void Inject(engine::di::Injector& in);

    std::shared_ptr<Account> Create(const AccountSave& saveModel) override;
    std::shared_ptr<Account> Create(const ICurrencyType& currency, std::int32_t amount) override;

private:
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::wallet
