/*
 * Holds the one money factory that static callers share; SetFactory replaces it and Factory throws
 * while it is empty.
 */
#include "game/wallet/MoneyExt.h"

#include "engine/core/Error.h"

namespace gb::wallet {
namespace {
// A function-local static is built on first use, whatever the initialization order of other
// statics.
std::shared_ptr<MoneyFactory>& Current() {
    static std::shared_ptr<MoneyFactory> factory;
    return factory;
}
}  // namespace

MoneyFactory& MoneyExt::Factory() {
    if (!Current()) throw InvalidOperationError("No money factory: the wallet module is not installed");
    return *Current();
}

void MoneyExt::SetFactory(std::shared_ptr<MoneyFactory> factory) {
    Current() = std::move(factory);
}

}  // namespace gb::wallet
