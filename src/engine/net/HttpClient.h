#pragma once
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/net/HttpRequestOptions.h"
#include "engine/net/HttpResponse.h"

namespace gb::engine::net {

// GET and POST requests over http and https (server certificates are verified). Failures are results,
// never errors: the caller decides what a failed request means.
class HttpClient {
public:
    HttpClient() = delete;

    // Blocks until the request ended; for worker threads.
    static HttpResponse Get(std::string_view url, const HttpRequestOptions& options = {});

    // Blocks until the server answered a POST of `body`; for worker threads.
    static HttpResponse Post(std::string_view url, std::string_view body, std::string_view contentType,
                             const HttpRequestOptions& options = {});

    // The same GET on the engine's thread pool. The task completes on the worker; its
    // continuations run on the main thread.
    static async::Task<HttpResponse> GetAsync(std::string url, HttpRequestOptions options = {});
};

}  // namespace gb::engine::net
