/*
 * Applies a configuration value with one fallback. Both attempts go through ApplyConfigByProvider;
 * a failure of the first is logged and swallowed, a failure of the second is logged and passed to
 * the caller. The action can therefore run twice in one call, and must cope with a second value
 * after it has thrown on the first.
 */
#include "game/configs/BackedUpConfigApplier.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::configs {
using engine::core::Log;

ConfigOrigin BackedUpConfigApplier::ApplyConfigOf(const std::string& key, const Action& action, bool useMultiConfig) {
    try {
        // Thrown inside the try, so a missing primary takes the same path to the secondary as a
        // failing one.
        if (!Primary) throw NullReferenceError("BackedUpConfigApplier has no primary provider");
        return ApplyConfigByProvider(key, action, useMultiConfig, *Primary);
    } catch (const std::exception& e) {
        Log::Error(Format("Exception while applying primary config values for key {0}, mc: {1}:\r\n{2}", key,
                          useMultiConfig, Log::Describe(e)));
    }
    try {
        if (!Secondary) throw NullReferenceError("BackedUpConfigApplier has no secondary provider");
        return ApplyConfigByProvider(key, action, useMultiConfig, *Secondary);
    } catch (const std::exception& e) {
        Log::Error(Format("Exception while applying secondary (!!!) config values for key {0}, mc: {1}:\r\n{2}", key,
                          useMultiConfig, Log::Describe(e)));
        // A bare throw keeps the exception's original type for the caller.
        throw;
    }
}

ConfigOrigin BackedUpConfigApplier::ApplyConfigByProvider(const std::string& key, const Action& action,
                                                          bool useMultiConfig, IConfigProvider& provider) {
    const std::string value = useMultiConfig ? provider.GetMultiConfigOf(key) : provider.GetConfigOf(key);
    // Comes before the analytics event, so a value the action refuses is never reported as
    // applied.
    action(value);
    ConfigOrigin origin = provider.OriginOf(key, useMultiConfig);
    // The value is applied by now: a failing report must not make the backup replace it.
    if (AnalyticsRouter) {
        try {
            AnalyticsRouter->SendEventAboutAppliedConfig(key, useMultiConfig, value);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    return origin;
}

}  // namespace gb::configs
