/*
 * Adapts the remote configuration client to the service interface: FetchAsync starts a fetch,
 * ApplyFetched activates its result, and GetKeys and GetValue read from the client. The methods
 * share one client pointer that may be null, so each method that uses it tests it first.
 */
#include "game/configs/FirebaseRemoteConfigWrapper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/configs/ConfigValueWrapper.h"
#include "game/configs/sdk/HttpRemoteConfig.h"
#include "game/configs/sdk/RemoteConfigError.h"

namespace gb::configs {
using engine::async::Task;
using engine::core::Log;

FirebaseRemoteConfigWrapper::FirebaseRemoteConfigWrapper(engine::app::Engine& engine) {
    // A std::exception raised here is logged and leaves the pointer null, so construction still
    // succeeds.
    try {
        remoteConfig = sdk::HttpRemoteConfig::DefaultInstance(engine);
        if (!remoteConfig) Log::Info("FBRC: no remote configuration address is set, the shipped configuration is used");
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

Task<void> FirebaseRemoteConfigWrapper::FetchAsync() {
    Log::Info("FBRC FetchAsync called");
    if (!remoteConfig) return Task<void>::CompletedTask();
    return remoteConfig->FetchAsync(GetCacheTime());
}

bool FirebaseRemoteConfigWrapper::ApplyFetched() {
    Log::Info("FBRC ApplyFetched called");
    // Without a client this is false even though FetchAsync completed without error, so a
    // completed fetch does not imply applied values.
    return remoteConfig && remoteConfig->Activate();
}

std::vector<std::string> FirebaseRemoteConfigWrapper::GetKeys(const std::string& configNamespace) {
    std::vector<std::string> keys;
    if (remoteConfig) keys = remoteConfig->GetKeysByPrefix(configNamespace);
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "" : ", ") + key;
    Log::Info("<color=yellow>Keys from FBRC</color>: " + joined);
    return keys;
}

std::shared_ptr<IConfigValueWrapper> FirebaseRemoteConfigWrapper::GetValue(const std::string& key, const std::string&) {
    // A missing client gives an empty value, not an error; ResourcesConfigWrapper::GetValue throws
    // for an unknown key instead.
    std::string value = remoteConfig ? remoteConfig->GetValue(key) : std::string();
    return std::make_shared<ConfigValueWrapper>(value, &SimpleValueWrapper::ExpandNewlines);
}

void FirebaseRemoteConfigWrapper::LogExceptionDetails(const std::exception_ptr& error) {
    // An exception_ptr can only be examined by rethrowing it, so `error` must not be null.
    // Handlers are tried in order, which is why the specific one precedes the catch-all.
    try {
        std::rethrow_exception(error);
    } catch (const sdk::RemoteConfigError& e) {
        Log::Error(
            Format("Firebase remote configs error code {0}. See next error for exception details.", e.ErrorCode()));
        Log::Exception(e);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace gb::configs
