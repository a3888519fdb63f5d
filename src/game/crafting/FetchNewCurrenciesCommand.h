#pragma once
#include "game/core/LockableCommand.h"

namespace gb::crafting {

class MissingCurrenciesFetcher;
class NewCurrenciesFetcher;

// Before the crafting room opens: new default currencies first, then the top-up to what the
// levels passed grant.
class FetchNewCurrenciesCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    NewCurrenciesFetcher* newCurrenciesFetcher_ = nullptr;
    MissingCurrenciesFetcher* missingCurrenciesFetcher_ = nullptr;
};

}  // namespace gb::crafting
