#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/configs/IConfigFetcher.h"
#include "game/configs/IConfigProvider.h"

namespace gb::configs {

// Fetches one configuration service once and answers lookups from a table with lower-cased
// keys, kept in the order keys were first added. Defaults given before the start are served
// where the service has no value of its own, and make the fetcher end loaded whatever the
// fetch did.
//
// The fetch is handled once (OnFetchOver) and a wait may time out once (OnTimeout); whichever
// comes first decides, under one lock, so the table is either filled before the wait ends or
// left untouched by a late answer.
class ConfigFetcher : public IConfigFetcher,
                      public IConfigProvider,
                      public std::enable_shared_from_this<ConfigFetcher> {
public:
    // `serviceName` labels the wrapped service's values, `defaultsName` those given as defaults.
    static std::shared_ptr<ConfigFetcher> Create(std::string serviceName, std::string defaultsName);

    bool IsLoaded() const override;
    const std::shared_ptr<IConfigServiceWrapper>& ServiceWrapper() const override { return serviceWrapper_; }
    void SetServiceWrapper(std::shared_ptr<IConfigServiceWrapper> wrapper) override {
        serviceWrapper_ = std::move(wrapper);
    }
    void StartFetching() override;
    void SetDefault(const Pairs& pairs) override;
    engine::async::Task<void> WaitFor(engine::async::Task<void> delayTask) override;
    // Only for threads other than the main one, where the fetch is handled: there it would wait
    // for itself (InvalidOperationError) unless the fetch was handled already.
    void Wait() override;
    engine::async::Task<void> WaitFetching() override;
    Pairs GetAllConfigPairs() const override;
    bool WasFetchingTimedOut() const override;

    std::string GetConfigOf(const std::string& key) override;
    std::string GetMultiConfigOf(const std::string& key) override;
    std::vector<std::string> KeysStartingWith(const std::string& prefix) override;
    ConfigOrigin OriginOf(const std::string& key, bool useMultiConfig) override;

    // The key as the table holds it: lower case (ASCII letters; other bytes unchanged).
    static std::string Unify(std::string_view key);

private:
    struct Entry {
        std::string value;
        bool fromService = false;
    };

    ConfigFetcher(std::string serviceName, std::string defaultsName);

    static engine::async::Task<void> TimeoutAfter(std::weak_ptr<ConfigFetcher> fetcher,
                                                  engine::async::Task<void> delay);
    static engine::async::Task<void> WaitForFirst(engine::async::Task<void> fetching,
                                                  engine::async::Task<void> timeout);

    void OnFetchOver(const engine::async::Task<void>& task);
    void OnTimeout();
    void PopulateConfigsWithServerValues();
    void SetIsLoaded(bool value);
    void ThrowIfStarted() const;
    void ThrowIfNotStarted() const;
    void ThrowIfNotLoaded() const;
    void Set(const std::string& key, std::string value, bool fromService);
    std::string GetAllConfigKeysInAString() const;

    std::optional<engine::async::Task<void>> fetchingTask;
    bool wasProvidedWithDefaultValues = false;
    std::vector<std::pair<std::string, Entry>> configs;
    std::unordered_map<std::string, std::size_t> index_;
    bool wasFetchingTimedOut = false;
    bool wasStarted = false;
    bool isLoaded = false;
    std::shared_ptr<IConfigServiceWrapper> serviceWrapper_;

    std::string serviceName_;
    std::string defaultsName_;
    mutable std::mutex mutex_;
    std::condition_variable handledChanged_;
    bool isHandled_ = false;
};

}  // namespace gb::configs
