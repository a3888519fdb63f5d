/*
 * Takes the current level's configuration to its granted item, turns that into money of amount one
 * and adds it to the wallet.
 */
#include "game/levels/AddCurrentLevelItemsToBackpackCommand.h"

#include "engine/di/Container.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelWeaponProvider.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::levels {

void AddCurrentLevelItemsToBackpackCommand::Inject(engine::di::Injector& in) {
    in(levelWeaponProvider_)(levelProvider_)(moneyFactory_)(wallet_);
}

void AddCurrentLevelItemsToBackpackCommand::Execute() {
    const std::string itemId = levelWeaponProvider_->GetReceivedItemId(levelProvider_->CurrentLevel().Config);
    // An empty id means there is no grant, so it must not reach the money factory.
    if (itemId.empty()) return;
    const wallet::Money one = moneyFactory_->Create(itemId, 1);
    if (wallet_->HasAmountOf(one)) return;
    wallet_->Add(one, "Crystal");
}

}  // namespace gb::levels
