#pragma once
#include "game/core/LockableCommand.h"

namespace gb::wallet {
class IWallet;
class MoneyFactory;
}  // namespace gb::wallet

namespace gb::levels {

class ILevelProvider;
class ILevelWeaponProvider;

// After a win: one of the item the current level grants goes straight into the wallet, unless
// the player holds it already. An item naming no currency fails the command with the money
// factory's not-found error.
class AddCurrentLevelItemsToBackpackCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    ILevelWeaponProvider* levelWeaponProvider_ = nullptr;
    ILevelProvider* levelProvider_ = nullptr;
    wallet::MoneyFactory* moneyFactory_ = nullptr;
    wallet::IWallet* wallet_ = nullptr;
};

}  // namespace gb::levels
