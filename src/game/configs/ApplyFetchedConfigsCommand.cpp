/*
 * Runs the start-up sequence for remote settings: a bounded wait, one filling pass, then a cache
 * refresh. Execute notes whether the fetch had loaded when the wait ended, and UpdateCache uses
 * that answer to choose between saving at once and waiting for the late fetch first.
 */
#include "game/configs/ApplyFetchedConfigsCommand.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/configs/FetcherOrigin.h"
#include "game/configs/WallClockDeadline.h"

namespace gb::configs {
using engine::async::Task;
using engine::core::Log;

void ApplyFetchedConfigsCommand::Inject(engine::di::Injector& in) {
    in.Id(FetcherOrigin::Remote)(RemoteFetcher);
    in(ConfigTypeFiller)(ConfigurableProvider)(CacheSaver)(ConfigCache)(settings_)(report_)(coroutineProvider_);
}

Task<void> ApplyFetchedConfigsCommand::Execute() {
    bool areConfigsLoaded = false;
    try {
        {
            // The inner scope ends the deadline before the filling begins. Milliseconds become
            // seconds here: 2500 gives 2.5.
            WallClockDeadline delay(*coroutineProvider_, settings_->remoteWaitMilliseconds / 1000.0);
            co_await RemoteFetcher->WaitFor(delay.Elapsed());
        }
        areConfigsLoaded = RemoteFetcher->IsLoaded();
        report_->SetRemoteState(areConfigsLoaded, RemoteFetcher->WasFetchingTimedOut());
        // Runs even when nothing was loaded in time. An exception from one object leaves those
        // after it unfilled.
        for (const Configurable& object : ConfigurableProvider->Configurables()) ConfigTypeFiller->Fill(object);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    report_->MarkApplied();
    // Not awaited, so a slow fetch doesn't hold up the command.
    UpdateCache(areConfigsLoaded, RemoteFetcher, CacheSaver, ConfigCache);
}

Task<void> ApplyFetchedConfigsCommand::UpdateCache(bool areConfigsLoaded, std::weak_ptr<IConfigFetcher> remoteFetcher,
                                                   std::weak_ptr<ICacheSaver> cacheSaver,
                                                   std::weak_ptr<IConfigCache> configCache) {
    if (!areConfigsLoaded) {
        // The lambda's strong reference is gone before the co_await, so the fetcher isn't kept
        // alive by this coroutine during the wait.
        Task<void> fetching = [&] {
            auto fetcher = remoteFetcher.lock();
            return fetcher ? fetcher->WaitFetching() : Task<void>::CompletedTask();
        }();
        co_await fetching;
        auto fetcher = remoteFetcher.lock();
        auto cache = configCache.lock();
        if (!fetcher || !cache) co_return;
        for (const auto& key : fetcher->ServiceWrapper()->GetKeys("")) {
            // Caught per key, so one bad entry doesn't keep the others out of the cache.
            try {
                cache->GetOrUpdateConfig(key, false);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    }
    if (auto saver = cacheSaver.lock()) saver->Save();
}

}  // namespace gb::configs
