/*
 * Makes the current level's crystal the last one only if the wallet holds none of it.
 */
#include "game/crafting/SetUnlockedCrystalAsLastCommand.h"

#include "engine/di/Container.h"
#include "game/crafting/ICrystalLevelProvider.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::crafting {

void SetUnlockedCrystalAsLastCommand::Inject(engine::di::Injector& in) {
    in(crystalLevelProvider_)(lastCrystalProvider_)(moneyFactory_)(wallet_);
}

void SetUnlockedCrystalAsLastCommand::Execute() {
    // Must come first: asking for the crystal id of a level that grants nothing throws.
    if (!crystalLevelProvider_->HasCrystalOnCurrentLevel()) return;
    const std::string crystal = crystalLevelProvider_->GetCurrentCrystalId();
    // Once the crystal is credited this test succeeds and the last crystal stays as it was.
    if (wallet_->HasAmountOf(moneyFactory_->Create(crystal, 1))) return;
    lastCrystalProvider_->SetLastCrystal(crystal);
}

}  // namespace gb::crafting
