/*
 * Runs the service's fetch, merges its result into the table and serves lookups from there.
 * SetDefault must come before StartFetching, and WaitFor, Wait and WaitFetching after it; value
 * lookups throw until the fetcher is loaded or timed out. fetchingTask completes after OnFetchOver
 * has run rather than when the raw fetch ends, so whoever awaits it finds the table already
 * settled. mutex_ guards the table and the outcome flags. It isn't recursive, so private helpers
 * such as Set, SetIsLoaded and ThrowIfNotLoaded leave locking to their callers.
 */
#include "game/configs/ConfigFetcher.h"

#include <algorithm>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/configs/JoinConfigArrays.h"

namespace gb::configs {
using engine::async::Task;
using engine::core::Log;

namespace {

constexpr const char* kStartedOnce =
    "One instance of ConfigFetcher should only be started once! Beware that a lot of other parts of code could be "
    "already using the values provided by the first run. Hence getting other values will lead to inconsistencies in "
    "config values.";
constexpr const char* kStartFirst = "You should call StartFetching first";
constexpr const char* kNotLoaded =
    "You should not call this method until the end of the fetching process. Use WaitFor to wait for it to "
    "finish.Providing you with default values here may lead to inconsistencies between default and server-config "
    "values!";

}  // namespace

std::shared_ptr<ConfigFetcher> ConfigFetcher::Create(std::string serviceName, std::string defaultsName) {
    return std::shared_ptr<ConfigFetcher>(new ConfigFetcher(std::move(serviceName), std::move(defaultsName)));
}

ConfigFetcher::ConfigFetcher(std::string serviceName, std::string defaultsName)
    : serviceName_(std::move(serviceName)), defaultsName_(std::move(defaultsName)) {}

// Keys that differ only in case end up as one entry: "Shop_Main" and "shop_main" both give
// "shop_main".
std::string ConfigFetcher::Unify(std::string_view key) {
    std::string out(key);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool ConfigFetcher::IsLoaded() const {
    std::lock_guard lock(mutex_);
    return isLoaded;
}

bool ConfigFetcher::WasFetchingTimedOut() const {
    std::lock_guard lock(mutex_);
    return wasFetchingTimedOut;
}

void ConfigFetcher::SetIsLoaded(bool value) {
    isLoaded = value;
    Log::Info(Format("Setting Fetcher IsLoaded to {0}", value));
}

void ConfigFetcher::ThrowIfStarted() const {
    if (wasStarted) throw InvalidOperationError(kStartedOnce);
}

void ConfigFetcher::ThrowIfNotStarted() const {
    if (!fetchingTask) throw InvalidOperationError(kStartFirst);
}

// A timeout also opens the lookups; they are then answered from the defaults given, if there are
// any.
void ConfigFetcher::ThrowIfNotLoaded() const {
    if (!isLoaded && !wasFetchingTimedOut) throw InvalidOperationError(kNotLoaded);
}

// Overwriting in place keeps the key's position, so the positions in index_ stay valid. With
// defaults a at 0 and b at 1, a service value for "B" replaces entry 1, and a new "c" goes to 2.
void ConfigFetcher::Set(const std::string& key, std::string value, bool fromService) {
    std::string unified = Unify(key);
    if (auto it = index_.find(unified); it != index_.end()) {
        configs[it->second].second = Entry{std::move(value), fromService};
        return;
    }
    // The position is read before the append, and the key is copied here before the next line
    // moves it away.
    index_.emplace(unified, configs.size());
    configs.emplace_back(std::move(unified), Entry{std::move(value), fromService});
}

void ConfigFetcher::StartFetching() {
    ThrowIfStarted();
    // Turns an exception thrown while starting the fetch, or a missing wrapper, into a faulted
    // task, so that OnFetchOver handles every failure in one place.
    Task<void> fetch = [this] {
        try {
            if (!serviceWrapper_) throw NullReferenceError("ConfigFetcher has no ServiceWrapper to fetch from");
            return serviceWrapper_->FetchAsync();
        } catch (...) {
            return Task<void>::FromException(std::current_exception());
        }
    }();
    // The task handed to waiters is separate from the raw fetch and is completed only after
    // OnFetchOver.
    engine::async::TaskCompletionSource<void> handled;
    fetchingTask = handled.GetTask();
    wasStarted = true;
    // A late answer may arrive after the fetcher is gone; it then only completes the task.
    fetch.ContinueWith([weak = weak_from_this(), fetch, handled]() mutable {
        if (auto self = weak.lock()) self->OnFetchOver(fetch);
        handled.TrySetResult();
    });
}

// Even an empty list sets the flag, and so makes the fetcher end loaded.
void ConfigFetcher::SetDefault(const Pairs& pairs) {
    ThrowIfStarted();
    std::lock_guard lock(mutex_);
    wasProvidedWithDefaultValues = true;
    for (const auto& [key, value] : pairs) Set(key, value, false);
}

void ConfigFetcher::OnFetchOver(const Task<void>& task) {
    Log::Info("Fetch over.");
    // Rethrowing is how the stored exception's type is found: TaskCanceledError counts as
    // canceled, anything else as faulted.
    const std::exception_ptr error = task.Exception();
    bool canceled = false;
    bool faulted = false;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const TaskCanceledError&) {
            canceled = true;
        } catch (...) {
            faulted = true;
        }
    }
    {
        std::lock_guard lock(mutex_);
        // A successful answer after the timeout counts as not loaded, so the table keeps what
        // lookups may already have served.
        SetIsLoaded(!canceled && !faulted && !wasFetchingTimedOut);
        if (isLoaded) {
            try {
                PopulateConfigsWithServerValues();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        } else {
            Log::Error(Format("Remote config loading error: canceled = {0}, faulted = {1}, timedOut = {2}", canceled,
                              faulted, wasFetchingTimedOut));
            // A late but successful answer has no exception, hence the check on error.
            if (error && serviceWrapper_) serviceWrapper_->LogExceptionDetails(error);
        }
        // Has to follow the branch above: setting it earlier would make a failed or late fetch
        // populate the table.
        if (wasProvidedWithDefaultValues) SetIsLoaded(true);
        isHandled_ = true;
    }
    // Notifying after the lock is released lets a thread woken in Wait take the mutex at once.
    handledChanged_.notify_all();
}

// Service values overwrite defaults of the same lower-cased key; defaults the service doesn't have
// stay, still marked as defaults.
void ConfigFetcher::PopulateConfigsWithServerValues() {
    serviceWrapper_->ApplyFetched();
    for (const auto& key : serviceWrapper_->GetKeys(""))
        Set(key, serviceWrapper_->GetValue(key, "")->StringValue(), true);
}

// Does nothing once loaded. Otherwise the flag opens the lookups and makes OnFetchOver leave the
// table alone if the answer comes later.
void ConfigFetcher::OnTimeout() {
    std::lock_guard lock(mutex_);
    if (isLoaded) return;
    Log::Warning("Configs fetching timeout reached.");
    wasFetchingTimedOut = true;
}

// Static and given a weak pointer, so a pending delay doesn't keep the fetcher alive.
Task<void> ConfigFetcher::TimeoutAfter(std::weak_ptr<ConfigFetcher> fetcher, Task<void> delay) {
    co_await delay;
    if (auto self = fetcher.lock()) self->OnTimeout();
}

// Ends with whichever task finishes first and doesn't say which; IsLoaded and WasFetchingTimedOut
// tell the outcome.
Task<void> ConfigFetcher::WaitForFirst(Task<void> fetching, Task<void> timeout) {
    std::vector<Task<void>> tasks{std::move(fetching), std::move(timeout)};
    co_await engine::async::WhenAny(std::move(tasks));
}

Task<void> ConfigFetcher::WaitFor(Task<void> delayTask) {
    ThrowIfNotStarted();
    if (IsLoaded()) {
        Log::Info("Configs are already loaded, not waiting.");
        return Task<void>::CompletedTask();
    }
    // TimeoutAfter calls OnTimeout before its task completes, so either way the flags are set by
    // the time the waiter resumes.
    return WaitForFirst(*fetchingTask, TimeoutAfter(weak_from_this(), std::move(delayTask)));
}

void ConfigFetcher::Wait() {
    ThrowIfNotStarted();
    std::unique_lock lock(mutex_);
    if (isHandled_) return;
    // Applies only when a main thread id is known, as a default std::thread::id stands for no
    // thread.
    if (engine::async::MainThread::Id() != std::thread::id() && engine::async::MainThread::IsMainThread())
        throw InvalidOperationError(
            "Waiting on the main thread for a fetch that is handled there would never end; await WaitFetching "
            "instead");
    handledChanged_.wait(lock, [this] { return isHandled_; });
}

// Has no time limit, and completes normally even when the fetch failed; check IsLoaded afterwards.
Task<void> ConfigFetcher::WaitFetching() {
    ThrowIfNotStarted();
    return *fetchingTask;
}

// Doesn't require loading to be over: before that it returns the defaults set so far.
IConfigFetcher::Pairs ConfigFetcher::GetAllConfigPairs() const {
    std::lock_guard lock(mutex_);
    Pairs pairs;
    pairs.reserve(configs.size());
    for (const auto& [key, entry] : configs) pairs.emplace_back(key, entry.value);
    return pairs;
}

// Called with mutex_ already held by GetConfigOf, so locking here would deadlock.
std::string ConfigFetcher::GetAllConfigKeysInAString() const {
    std::vector<std::string> keys;
    keys.reserve(configs.size());
    for (const auto& [key, entry] : configs) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "" : ", ") + key;
    return joined;
}

std::string ConfigFetcher::GetConfigOf(const std::string& key) {
    std::lock_guard lock(mutex_);
    ThrowIfNotLoaded();
    const std::string unified = Unify(key);
    auto it = index_.find(unified);
    if (it == index_.end())
        throw KeyNotFoundError("Config of " + unified +
                               " wasn't found. Available configs are: " + GetAllConfigKeysInAString());
    return configs[it->second].second.value;
}

// Joins matching entries in the order they were first added. An empty prefix matches every entry,
// and no match throws nothing here: an empty list goes to JoinConfigArrays.
std::string ConfigFetcher::GetMultiConfigOf(const std::string& key) {
    std::lock_guard lock(mutex_);
    ThrowIfNotLoaded();
    const std::string prefix = Unify(key);
    KeyedValues values;
    for (const auto& [entryKey, entry] : configs)
        if (entryKey.compare(0, prefix.size(), prefix) == 0) values.emplace_back(entryKey, entry.value);
    return JoinConfigArrays(values);
}

std::vector<std::string> ConfigFetcher::KeysStartingWith(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    ThrowIfNotLoaded();
    const std::string unified = Unify(prefix);
    std::vector<std::string> keys;
    for (const auto& [entryKey, entry] : configs)
        if (entryKey.compare(0, unified.size(), unified) == 0) keys.push_back(entryKey);
    return keys;
}

// Works before loading ends. For a join, one service part among several defaults is enough to name
// the service; an unknown key reports the defaults' name.
ConfigOrigin ConfigFetcher::OriginOf(const std::string& key, bool useMultiConfig) {
    std::lock_guard lock(mutex_);
    const std::string unified = Unify(key);
    bool fromService = false;
    if (useMultiConfig) {
        for (const auto& [entryKey, entry] : configs)
            if (entryKey.compare(0, unified.size(), unified) == 0 && entry.fromService) fromService = true;
    } else if (auto it = index_.find(unified); it != index_.end()) {
        fromService = configs[it->second].second.fromService;
    }
    return {fromService ? serviceName_ : defaultsName_, fromService};
}

}  // namespace gb::configs
