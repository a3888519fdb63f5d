/*
 * Binds the wallet module's services in the container and declares its signal. One money factory
 * is made here and shared by the container and MoneyExt, so a currency registered through one is
 * known to the other. The module initializer it hands out does nothing.
 */
#include "game/wallet/WalletInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/wallet/Backpack.h"
#include "game/wallet/MoneyExt.h"
#include "game/wallet/StrangeAccountFactory.h"
#include "game/wallet/TransactionCompleted.h"
#include "game/wallet/Wallet.h"

namespace gb::wallet {
namespace {
// The currencies are registered by the game module; the wallet has nothing to prepare.
class WalletInitializer : public core::IModuleInitializer {
public:
    void Prepare() override {}
};
}  // namespace

void WalletInstaller::InstallBindings() {
    auto& c = container();
    c.BindInterfacesTo<Wallet>().AsSingle();
    c.Bind<IBackpack>().To<Backpack>().AsSingle();
    c.Bind<IAccountFactory>().To<StrangeAccountFactory>().AsSingle();
    auto factory = std::make_shared<MoneyFactory>();
    c.Bind<MoneyFactory>().FromInstance(factory);
    // MoneyExt keeps its factory in a static, so installing again replaces it for later callers.
    MoneyExt::SetFactory(factory);
    c.Resolve<engine::di::SignalBus>().DeclareSignal<TransactionCompleted>();
}

std::shared_ptr<core::IModuleInitializer> WalletInstaller::ModuleInitializer() {
    return std::make_shared<WalletInitializer>();
}

}  // namespace gb::wallet
