/*
 * Fetches a configuration document on a worker thread, turns it into key/value text pairs and
 * serves them once they are activated. FetchAsync queues a job that tries the stored answer first,
 * then the server, and leaves the result in the shared state as fetched. Activate moves it to
 * active, the map that GetKeysByPrefix and GetValue read, so new values stay invisible until then.
 * The state's mutex guards both maps, while the address override is process-wide and has a mutex
 * of its own.
 */
#include "game/configs/sdk/HttpRemoteConfig.h"

#include <mutex>

#include "engine/app/Engine.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/scene/Resources.h"
#include "engine/serial/Json.h"
#include "game/configs/sdk/RemoteConfigError.h"

namespace gb::configs::sdk {
using engine::core::Log;
using nlohmann::json;

// Shared by the service and its queued jobs. The address, settings and file path are set in the
// constructor, before a job exists, and are read without the lock; fetched and active need the
// mutex.
struct HttpRemoteConfig::State {
    std::string url;
    RemoteConfigSettings settings;
    std::filesystem::path storeFile;

    mutable std::mutex mutex;
    std::optional<Values> fetched;
    Values active;
};

namespace {

// Callers hold OverrideMutex while they use the returned reference.
std::optional<std::string>& UrlOverride() {
    static std::optional<std::string> url;
    return url;
}

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::core::Clock::UtcNow().time_since_epoch()).count();
}

// Where requests go, without path or query: those may carry keys that logs must not show.
std::string Describe(const std::string& url) {
    auto parsed = engine::net::Url::Parse(url);
    return parsed ? parsed->Origin() : std::string("an invalid address");
}

// Text is stored as it is and other values as JSON, so true becomes "true" and 5 becomes "5"; a
// null leaves the key out.
void AddValue(HttpRemoteConfig::Values& values, const std::string& key, const json& value) {
    if (value.is_null()) return;
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

// Every member of "parameters" must be an object, so a flat document that merely has a key of that
// name, such as {"parameters": "x"}, is still read as flat. An empty object passes as a template.
bool IsTemplate(const json& document) {
    auto it = document.find("parameters");
    if (it == document.end() || !it->is_object()) return false;
    for (const auto& parameter : *it)
        if (!parameter.is_object()) return false;
    return true;
}

void AddTemplateParameters(HttpRemoteConfig::Values& values, const json& parameters) {
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        // A parameter that only defers to the in-app default has no value to serve.
        const json& parameter = it.value();
        auto defaultValue = parameter.find("defaultValue");
        if (defaultValue == parameter.end() || !defaultValue->is_object()) continue;
        auto value = defaultValue->find("value");
        if (value != defaultValue->end()) AddValue(values, it.key(), *value);
    }
}

// The last successful answer, when it was fetched from the same address within `expiration`.
std::optional<HttpRemoteConfig::Values> ReadStore(const HttpRemoteConfig::State& state,
                                                  std::chrono::seconds expiration) {
    auto bytes = engine::core::SafeFile::Read(state.storeFile);
    if (!bytes) return std::nullopt;
    try {
        json stored = engine::serial::ParseJson(*bytes);
        if (stored.value("url", std::string()) != state.url) return std::nullopt;
        // A missing field or one of another type throws, and the catch below turns that into a new
        // fetch. With an expiration of 60 an age of 59 is served and 60 is not; an expiration of 0
        // bypasses the store.
        const std::int64_t age = NowSeconds() - stored.at("fetchedAt").get<std::int64_t>();
        // A timestamp from the future (the clock was set back) proves nothing about the age.
        if (age < 0 || age >= expiration.count()) return std::nullopt;
        HttpRemoteConfig::Values values;
        for (auto& [key, value] : stored.at("values").items()) values[key] = value.get<std::string>();
        return values;
    } catch (const std::exception& e) {
        Log::Warning(std::string("The stored remote configuration is unreadable and is fetched again: ") + e.what());
        return std::nullopt;
    }
}

void WriteStore(const HttpRemoteConfig::State& state, const HttpRemoteConfig::Values& values) {
    json stored = {{"url", state.url}, {"fetchedAt", NowSeconds()}, {"values", values}};
    engine::core::SafeFile::Write(state.storeFile, stored.dump(2));
}

// Runs on a worker thread without the mutex, since it touches only the fixed part of the state.
// Failures leave as exceptions, which FetchAsync passes to its task.
HttpRemoteConfig::Values Fetch(const HttpRemoteConfig::State& state, std::chrono::seconds expiration,
                               std::stop_token stop) {
    if (auto stored = ReadStore(state, expiration)) return std::move(*stored);
    engine::net::HttpRequestOptions options;
    options.timeoutMilliseconds = state.settings.requestTimeoutMilliseconds;
    options.maxBodyBytes = state.settings.maxDocumentBytes;
    auto response = engine::net::HttpClient::Get(state.url, options, stop);
    if (response.status == 0)
        throw RemoteConfigError(RemoteConfigError::Network, "Remote configuration request to " + Describe(state.url) +
                                                                " failed. " + response.error);
    if (!response.IsSuccess())
        throw RemoteConfigError(RemoteConfigError::Server, "Remote configuration server " + Describe(state.url) +
                                                               " answered HTTP " + std::to_string(response.status));
    // Parsing comes before storing, so a document that throws does not replace the last good one
    // on disk.
    auto values = HttpRemoteConfig::ParseDocument(response.body);
    WriteStore(state, values);
    return values;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(engine::async::ThreadPool& pool, std::string url, RemoteConfigSettings settings,
                                   std::filesystem::path storeFile)
    : pool_(pool), state_(std::make_shared<State>()) {
    state_->url = std::move(url);
    state_->settings = std::move(settings);
    state_->storeFile = std::move(storeFile);
}

std::shared_ptr<IRemoteConfig> HttpRemoteConfig::DefaultInstance(engine::app::Engine& engine) {
    auto settings = engine::scene::Resources::Load<RemoteConfigSettings>("Settings/RemoteConfigSettings");
    RemoteConfigSettings effective = settings ? *settings : RemoteConfigSettings{};
    {
        std::lock_guard lock(OverrideMutex());
        if (UrlOverride()) effective.url = *UrlOverride();
    }
    // Checked after the override, so an empty override also leaves the game without a service.
    if (effective.url.empty()) return nullptr;
    std::string problem;
    if (!engine::net::Url::Parse(effective.url, &problem))
        throw RemoteConfigError(RemoteConfigError::InvalidAddress,
                                "The remote configuration address cannot be used: " + problem);
    auto storeFile = engine.info().dataDirectory / kStoreFileName;
    // Copied out because effective is moved in the same call, and the order in which the
    // constructor's parameters are filled is not fixed.
    std::string url = effective.url;
    return std::make_shared<HttpRemoteConfig>(engine.threadPool(), std::move(url), std::move(effective),
                                              std::move(storeFile));
}

// DefaultInstance reads the override when it is called, so instances built earlier keep their
// address.
void HttpRemoteConfig::SetUrlOverride(std::optional<std::string> url) {
    std::lock_guard lock(OverrideMutex());
    UrlOverride() = std::move(url);
}

HttpRemoteConfig::Values HttpRemoteConfig::ParseDocument(std::string_view body) {
    json document;
    try {
        document = engine::serial::ParseJson(body);
    } catch (const std::exception& e) {
        throw RemoteConfigError(RemoteConfigError::InvalidDocument,
                                std::string("The remote configuration is not JSON. ") + e.what());
    }
    if (!document.is_object())
        throw RemoteConfigError(RemoteConfigError::InvalidDocument, "The remote configuration is not a JSON object");
    Values values;
    if (IsTemplate(document)) {
        AddTemplateParameters(values, document["parameters"]);
        // Groups are added after the top-level parameters, so for a key with a value in both the
        // group's value stays.
        if (auto groups = document.find("parameterGroups"); groups != document.end() && groups->is_object()) {
            for (const auto& group : *groups) {
                auto parameters = group.find("parameters");
                if (group.is_object() && parameters != group.end() && parameters->is_object())
                    AddTemplateParameters(values, *parameters);
            }
        }
    } else {
        for (auto it = document.begin(); it != document.end(); ++it) AddValue(values, it.key(), it.value());
    }
    return values;
}

// The returned task and the job share one completion source. A failed fetch leaves earlier fetched
// values as they were.
engine::async::Task<void> HttpRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    engine::async::TaskCompletionSource<void> source;
    // The job holds the state, not this object: the service may be released while it runs.
    pool_.Enqueue([source, state = state_, cacheExpiration, stop = pool_.StopToken()]() mutable {
        try {
            Values values = Fetch(*state, cacheExpiration, stop);
            {
                // The lock covers just the hand-over, so readers are not held up by the request.
                std::lock_guard lock(state->mutex);
                state->fetched = std::move(values);
            }
            // Completed after the values are in place and the lock is gone, so a continuation can
            // call Activate at once.
            source.TrySetResult();
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

// Replaces the whole active map, so keys absent from the new document disappear.
bool HttpRemoteConfig::Activate() {
    std::lock_guard lock(state_->mutex);
    if (!state_->fetched) return false;
    state_->active = std::move(*state_->fetched);
    // Moving the value out leaves the optional engaged; without the reset a second call would
    // return true and activate a moved-from map.
    state_->fetched.reset();
    return true;
}

std::vector<std::string> HttpRemoteConfig::GetKeysByPrefix(const std::string& prefix) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> keys;
    // The map is sorted, so the keys come in order. An empty prefix matches every key, and a key
    // shorter than the prefix does not match.
    for (const auto& [key, value] : state_->active)
        if (key.compare(0, prefix.size(), prefix) == 0) keys.push_back(key);
    return keys;
}

// Returns a copy, since the map may be replaced once the lock is released. A missing key and an
// empty value look the same to the caller.
std::string HttpRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->active.find(key);
    return it == state_->active.end() ? std::string() : it->second;
}

}  // namespace gb::configs::sdk
