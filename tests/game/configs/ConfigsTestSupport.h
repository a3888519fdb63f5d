#pragma once
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "game/analytics/IAnalyticsWrapper.h"
#include "game/configs/ConfigFetcher.h"
#include "game/configs/IConfigServiceWrapper.h"
#include "game/configs/IVersionProvider.h"
#include "game/configs/SimpleValueWrapper.h"
#include "game/configs/VersionProvider.h"

namespace gb::configs::test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A configuration service under the test's control: it answers with `values` at once, or, when
// `Hold()` was called, when the test calls `Answer()` or `Fail()`.
class ScriptedService : public IConfigServiceWrapper {
public:
    explicit ScriptedService(Pairs values = {}) : values(std::move(values)) {}

    void Hold() { held_.emplace(); }
    void Answer() { held_->SetResult(); }
    void Fail(std::exception_ptr error) { held_->SetException(std::move(error)); }
    void FailAtOnce(std::exception_ptr error) { error_ = std::move(error); }

    engine::async::Task<void> FetchAsync() override {
        if (error_) return engine::async::Task<void>::FromException(error_);
        if (held_) return held_->GetTask();
        return engine::async::Task<void>::CompletedTask();
    }
    bool ApplyFetched() override {
        ++applied;
        return true;
    }
    std::vector<std::string> GetKeys(const std::string&) override {
        std::vector<std::string> keys;
        for (auto& [key, value] : values) keys.push_back(key);
        return keys;
    }
    std::shared_ptr<IConfigValueWrapper> GetValue(const std::string& key, const std::string&) override {
        for (auto& [k, v] : values)
            if (k == key) return std::make_shared<SimpleValueWrapper>(v, &SimpleValueWrapper::ExpandNewlines);
        return std::make_shared<SimpleValueWrapper>("");
    }
    void LogExceptionDetails(const std::exception_ptr& error) override { engine::core::Log::Exception(error); }

    Pairs values;
    int applied = 0;

private:
    std::optional<engine::async::TaskCompletionSource<void>> held_;
    std::exception_ptr error_;
};

// A started fetcher over a scripted service, optionally with defaults.
inline std::shared_ptr<ConfigFetcher> StartedFetcher(std::shared_ptr<ScriptedService> service,
                                                     std::optional<Pairs> defaults = std::nullopt,
                                                     std::string name = "Remote") {
    auto fetcher = ConfigFetcher::Create(name, "Shipped");
    fetcher->SetServiceWrapper(std::move(service));
    if (defaults) fetcher->SetDefault(*defaults);
    fetcher->StartFetching();
    return fetcher;
}

// A version provider with a chosen current version and update flag.
class FixedVersionProvider : public IVersionProvider {
public:
    FixedVersionProvider(std::string current, bool isNew) : current_(Parse(current)), isNew_(isNew) {}
    AppVersion CurrentVersion() const override { return current_; }
    bool IsNewVersion() const override { return isNew_; }
    AppVersion ParseVersionString(std::string_view text) const override { return Parse(text); }

private:
    static AppVersion Parse(std::string_view text) { return VersionProvider().ParseVersionString(text); }
    AppVersion current_;
    bool isNew_;
};

// Keeps every event it is sent.
class RecordingAnalytics : public analytics::IAnalyticsWrapper {
public:
    void SendEvent(const std::string& eventName, const Parameters& parameters) override {
        events.emplace_back(eventName, parameters);
    }
    std::vector<std::pair<std::string, Parameters>> events;
};

// Runs main-thread work until `done` holds or about ten seconds of wall time passed, for work
// that finishes on a worker thread.
inline bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 10000 && !done(); ++i) {
        engine::async::MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace gb::configs::test
