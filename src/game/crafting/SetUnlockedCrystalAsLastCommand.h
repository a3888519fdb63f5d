#pragma once
#include "game/core/LockableCommand.h"

namespace gb::wallet {
class IWallet;
class MoneyFactory;
}  // namespace gb::wallet

namespace gb::crafting {

class ICrystalLevelProvider;
class ILastCrystalProvider;

// After a win, before the level's crystal is credited: a crystal met for the first time becomes
// the last crystal, so the next level is driven with it.
class SetUnlockedCrystalAsLastCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    ICrystalLevelProvider* crystalLevelProvider_ = nullptr;
    ILastCrystalProvider* lastCrystalProvider_ = nullptr;
    wallet::MoneyFactory* moneyFactory_ = nullptr;
    wallet::IWallet* wallet_ = nullptr;
};

}  // namespace gb::crafting
