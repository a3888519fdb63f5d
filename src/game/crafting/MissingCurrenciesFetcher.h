#pragma once

namespace gb::engine::di {
class Injector;
}
namespace gb::levels {
class ILevelConfigProvider;
class ILevelProvider;
class ILevelWeaponProvider;
class LevelBasedConfigs;
}  // namespace gb::levels
namespace gb::wallet {
class IWallet;
class MoneyFactory;
struct WalletConfig;
}  // namespace gb::wallet

namespace gb::crafting {

// Tops the wallet up to what the player must hold: the default amounts, plus one of every
// item the levels already passed grant, so progress is never without its crystals.
class MissingCurrenciesFetcher {
public:
    void Inject(engine::di::Injector& in);
    void FetchMissingCurrencies();

private:
    levels::ILevelProvider* levelProvider_ = nullptr;
    levels::LevelBasedConfigs* levelConfigs_ = nullptr;
    levels::ILevelConfigProvider* levelConfigProvider_ = nullptr;
    levels::ILevelWeaponProvider* levelWeaponProvider_ = nullptr;
    wallet::IWallet* wallet_ = nullptr;
    wallet::WalletConfig* walletConfig_ = nullptr;
    wallet::MoneyFactory* moneyFactory_ = nullptr;
};

}  // namespace gb::crafting
