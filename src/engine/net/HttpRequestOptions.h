#pragma once
#include <cstddef>
#include <cstdint>

namespace gb::engine::net {

// Limits of one request. The timeout applies to connecting and to every wait for bytes, so a
// server that stops answering ends the request; the body limit keeps an endless or hostile
// response from filling memory.
struct HttpRequestOptions {
    std::int32_t timeoutMilliseconds = 10000;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    bool followRedirects = true;
};

}  // namespace gb::engine::net
