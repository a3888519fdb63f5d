#pragma once
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/ThreadPool.h"
#include "engine/net/HttpRequestOptions.h"
#include "engine/net/HttpResponse.h"

namespace gb::engine::net {

// GET and POST requests over http and https (server certificates are verified). Failures are results,
// never errors: the caller decides what a failed request means.
class HttpClient {
public:
    HttpClient() = delete;

    // The error of a request given up because its stop token was requested.
    static constexpr const char* kCanceled = "Canceled";

    // Blocks until the request ended, or until `stop` is requested: then the socket is shut at
    // once and the result is the error kCanceled. For worker threads.
    static HttpResponse Get(std::string_view url, const HttpRequestOptions& options = {}, std::stop_token stop = {});

    // The same request on a thread pool, given up when the pool stops. The task completes on
    // the worker; its continuations run on the main thread.
    static async::Task<HttpResponse> GetAsync(async::ThreadPool& pool, std::string url,
                                              HttpRequestOptions options = {});

    // Blocks until the server answered a POST of `body`, or until `stop` is requested (then the
    // error is kCanceled); for worker threads.
    static HttpResponse Post(std::string_view url, std::string_view body, std::string_view contentType,
                             const HttpRequestOptions& options = {}, std::stop_token stop = {});
};

}  // namespace gb::engine::net
