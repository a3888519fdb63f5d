// The remote configuration document comes from the network: any body either gives the values of
// a flat document or an exported template, or raises the service's InvalidDocument error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/configs/sdk/HttpRemoteConfig.h"
#include "game/configs/sdk/RemoteConfigError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gb::engine::core::Log::SetConsoleEnabled(false);
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& [key, value] : gb::configs::sdk::HttpRemoteConfig::ParseDocument(body))
            if (key.empty() && value.empty()) continue;  // walks every value the game would store
    } catch (const gb::configs::sdk::RemoteConfigError& error) {
        if (error.ErrorCode() != gb::configs::sdk::RemoteConfigError::InvalidDocument) std::abort();
    }
    return 0;
}
