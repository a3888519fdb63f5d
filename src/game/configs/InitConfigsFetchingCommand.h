#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "game/configs/ICacheSaver.h"
#include "game/configs/IConfigFetcher.h"
#include "game/core/Command.h"

namespace gb::configs {

// Start-up: loads the cache, fetches the shipped values, gives them to the remote fetcher as its
// defaults and starts the remote fetch, which goes on in the background.
class InitConfigsFetchingCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    std::shared_ptr<IConfigFetcher> LocalFetcher;
    std::shared_ptr<IConfigFetcher> RemoteFetcher;
    std::shared_ptr<ICacheSaver> CacheSaver;
};

}  // namespace gb::configs
