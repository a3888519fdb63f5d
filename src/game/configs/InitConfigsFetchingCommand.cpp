/*
 * Runs the start-up steps in a fixed order, each one relying on those before it.
 */
#include "game/configs/InitConfigsFetchingCommand.h"

#include "engine/di/Container.h"
#include "game/configs/FetcherOrigin.h"

namespace gb::configs {

void InitConfigsFetchingCommand::Inject(engine::di::Injector& in) {
    in.Id(FetcherOrigin::Local)(LocalFetcher);
    in.Id(FetcherOrigin::Remote)(RemoteFetcher);
    in(CacheSaver);
}

engine::async::Task<void> InitConfigsFetchingCommand::Execute() {
    co_await CacheSaver->Load();
    LocalFetcher->StartFetching();
    // Blocks until the local fetch was handled, because the pairs read next become the remote
    // fetcher's defaults.
    LocalFetcher->Wait();
    RemoteFetcher->SetDefault(LocalFetcher->GetAllConfigPairs());
    RemoteFetcher->StartFetching();
}

}  // namespace gb::configs
