/*
 * Walks the configured defaults and adds the full default amount of each known currency that has
 * no account in the wallet. The test is whether an account exists, not what it holds, so a low
 * balance is not refilled here.
 */
#include "game/crafting/NewCurrenciesFetcher.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/crafting/FindCurrency.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"
#include "game/wallet/WalletConfig.h"

namespace gb::crafting {

void NewCurrenciesFetcher::Inject(engine::di::Injector& in) {
    in(wallet_)(moneyFactory_)(walletConfig_);
}

void NewCurrenciesFetcher::FetchDefaults() {
    for (const auto& [name, amount] : walletConfig_->Defaults.Currencies) {
        // A name the game does not know is the configuration's fault: the other defaults still arrive.
        const auto* currency = FindCurrency(*moneyFactory_, name);
        // The null check has to come first, since the account look-up dereferences the pointer. An
        // unknown name was already logged by FindCurrency.
        if (!currency || wallet_->GetAccount(*currency)) continue;
        engine::core::Log::Warning(Format("Fetching new currency type. Id: {0}, amount: {1}.", name, amount));
        wallet_->Add(moneyFactory_->Create(*currency, amount), "Fetching default wallet values");
    }
}

}  // namespace gb::crafting
