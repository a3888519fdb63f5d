#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace gb::configs::sdk {

// Where the remote configuration document lives ("Settings/RemoteConfigSettings"). An empty
// address means the game has no remote configuration service and serves its shipped values.
struct RemoteConfigSettings {
    std::string url;
    // Longer than the start-up wait, so that a late answer is still received (and reported).
    std::int32_t requestTimeoutMilliseconds = 15000;
    std::size_t maxDocumentBytes = 1024 * 1024;

    template <class V>
    static void Reflect(V& v) {
        v("url", &RemoteConfigSettings::url);
        v("requestTimeoutMilliseconds", &RemoteConfigSettings::requestTimeoutMilliseconds);
        v("maxDocumentBytes", &RemoteConfigSettings::maxDocumentBytes);
    }
};

}  // namespace gb::configs::sdk
