#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "game/configs/ConfigFetchingSettings.h"
#include "game/configs/ConfigFillReport.h"
#include "game/configs/ConfigTypeFiller.h"
#include "game/configs/ICacheSaver.h"
#include "game/configs/IConfigCache.h"
#include "game/configs/IConfigFetcher.h"
#include "game/configs/IConfigurableProvider.h"
#include "game/core/Command.h"
#include "game/core/CoroutineProvider.h"

namespace gb::configs {

// Start-up: waits for the remote configuration (at most the configured wall time), fills every
// settings object once, then brings the cache up to date in the background. Errors end the
// filling but never the start-up.
class ApplyFetchedConfigsCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    // Runs on after the command; holds its services weakly, so that a fetch answering after the
    // container is gone changes nothing.
    static engine::async::Task<void> UpdateCache(bool areConfigsLoaded, std::weak_ptr<IConfigFetcher> remoteFetcher,
                                                 std::weak_ptr<ICacheSaver> cacheSaver,
                                                 std::weak_ptr<IConfigCache> configCache);

    std::shared_ptr<IConfigFetcher> RemoteFetcher;
    std::shared_ptr<configs::ConfigTypeFiller> ConfigTypeFiller;
    std::shared_ptr<IConfigurableProvider> ConfigurableProvider;
    std::shared_ptr<ICacheSaver> CacheSaver;
    std::shared_ptr<IConfigCache> ConfigCache;
    std::shared_ptr<ConfigFetchingSettings> settings_;
    std::shared_ptr<ConfigFillReport> report_;
    core::CoroutineProvider* coroutineProvider_ = nullptr;
};

}  // namespace gb::configs
