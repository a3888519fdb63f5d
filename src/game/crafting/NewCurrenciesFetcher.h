#pragma once

namespace gb::engine::di {
class Injector;
}
namespace gb::wallet {
class IWallet;
class MoneyFactory;
struct WalletConfig;
}  // namespace gb::wallet

namespace gb::crafting {

// Opens an account for every configured default currency the wallet has never held, so a
// currency added to the defaults after an install reaches existing players.
class NewCurrenciesFetcher {
public:
    void Inject(engine::di::Injector& in);
    void FetchDefaults();

private:
    wallet::IWallet* wallet_ = nullptr;
    wallet::MoneyFactory* moneyFactory_ = nullptr;
    wallet::WalletConfig* walletConfig_ = nullptr;
};

}  // namespace gb::crafting
