/*
 * Runs both fetchers in sequence, the second measuring the wallet as the first left it, so a
 * default just added is not counted as missing.
 */
#include "game/crafting/FetchNewCurrenciesCommand.h"

#include "engine/di/Container.h"
#include "game/crafting/MissingCurrenciesFetcher.h"
#include "game/crafting/NewCurrenciesFetcher.h"

namespace gb::crafting {

void FetchNewCurrenciesCommand::Inject(engine::di::Injector& in) {
    in(newCurrenciesFetcher_)(missingCurrenciesFetcher_);
}

void FetchNewCurrenciesCommand::Execute() {
    newCurrenciesFetcher_->FetchDefaults();
    missingCurrenciesFetcher_->FetchMissingCurrencies();
}

}  // namespace gb::crafting
