/*
 * Both overloads build an account, from saved data or from a currency and an amount, and have the
 * container inject it before it is returned, so Inject has to run first.
 */
#include "game/wallet/StrangeAccountFactory.h"

#include "engine/di/Container.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::wallet {

void StrangeAccountFactory::Inject(engine::di::Injector& in) {
    in(container_);
}

std::shared_ptr<Account> StrangeAccountFactory::Create(const AccountSave& saveModel) {
    auto account = std::make_shared<Account>(saveModel, container_->Resolve<MoneyFactory>());
    container_->Inject(*account);
    return account;
}

std::shared_ptr<Account> StrangeAccountFactory::Create(const ICurrencyType& currency, std::int32_t amount) {
    auto account = std::make_shared<Account>(currency, amount);
    container_->Inject(*account);
    return account;
}

}  // namespace gb::wallet
