#pragma once
#include <cstdint>
#include <memory>

#include "game/wallet/Account.h"

namespace gb::wallet {

// Makes accounts ready to use (injected).
class IAccountFactory {
public:
    virtual ~IAccountFactory() = default;
    virtual std::shared_ptr<Account> Create(const AccountSave& saveModel) = 0;
    virtual std::shared_ptr<Account> Create(const ICurrencyType& currency, std::int32_t amount) = 0;
};

}  // namespace gb::wallet
