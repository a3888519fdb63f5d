/*
 * Builds one table of required amounts by currency name, then compares it with the wallet and adds
 * just the shortfall of each. Because only the difference is added, a surplus is left alone and
 * amounts already complete are not granted again.
 */
#include "game/crafting/MissingCurrenciesFetcher.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/crafting/FindCurrency.h"
#include "game/levels/ILevelConfigProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelWeaponProvider.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"
#include "game/wallet/WalletConfig.h"

namespace gb::crafting {

void MissingCurrenciesFetcher::Inject(engine::di::Injector& in) {
    in(levelProvider_)(levelConfigs_)(levelConfigProvider_)(levelWeaponProvider_)(wallet_)(walletConfig_)(moneyFactory_);
}

void MissingCurrenciesFetcher::FetchMissingCurrencies() {
    std::map<std::string, std::int32_t> required;
    for (const auto& [name, amount] : walletConfig_->Defaults.Currencies) required[name] += amount;

    // The current level is not passed yet: on level 4 the loop covers levels 1 to 3, and on level
    // 1 it does not run.
    const std::int32_t passed = levelProvider_->CurrentLevelNumber() - 1;
    if (levelConfigs_->LevelsOrder)
        for (std::int32_t number = 1; number <= passed; ++number) {
            const std::string levelId = levelConfigs_->LevelsOrder->GetLevelOrder(number).LevelId;
            for (const auto& config : levelConfigProvider_->GetAllConfigs()) {
                // The first config with the level's id settles it, so a second config with the
                // same id cannot raise the requirement again.
                if (config.LevelId != levelId) continue;
                const std::string item = levelWeaponProvider_->GetReceivedItemId(config);
                if (!item.empty()) required[item] += 1;
                break;
            }
        }

    for (const auto& [name, amount] : required) {
        const auto* currency = FindCurrency(*moneyFactory_, name);
        if (!currency) continue;
        // With a default of 2 and one passed level granting the same currency, 3 are required; a
        // wallet holding 1 is given 2.
        const double missing = amount - wallet_->GetAmountOf(*currency).value;
        if (missing <= 0) continue;
        engine::core::Log::Warning("Fetching required currency. Id: " + name + ", " +
                                   Format("amount required: {0}, missing amount: {1}.", amount, missing));
        wallet_->Add(moneyFactory_->Create(*currency, wallet::Amount(missing)), "Fetching former levels currency");
    }
}

}  // namespace gb::crafting
