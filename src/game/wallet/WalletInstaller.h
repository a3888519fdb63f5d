#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::wallet {

// The wallet module: the wallet (a saveable), the backpack, the account factory, the one money
// factory (also set as MoneyExt's) and the TransactionCompleted signal.
class WalletInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Corvane.Wallet"; }
};

}  // namespace gb::wallet
