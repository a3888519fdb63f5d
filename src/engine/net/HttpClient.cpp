/*
 * Runs blocking GET and POST requests through httplib and reports how they ended as an
 * HttpResponse. Both share one template, which parses the address, sets the limits, collects the
 * body through a size-checking receiver and then picks the result; each method supplies only the
 * lambda that sends. The asynchronous form runs the blocking GET on a pool worker and hands its
 * result or exception to a task.
 */
#include "engine/net/HttpClient.h"

#include <httplib.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/net/Url.h"

namespace gb::engine::net {
namespace {

// Leaves `status` at 0, so IsSuccess is false for the result.
HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// One request with the options' limits; `send` issues it on the prepared client and hands the
// body to the receiver. A requested stop shuts the socket at once and ends in kCanceled.
template <class Send>
HttpResponse Request(std::string_view address, const HttpRequestOptions& options, std::stop_token stop, Send send) {
    if (stop.stop_requested()) return Failure(HttpClient::kCanceled);
    std::string problem;
    auto url = Url::Parse(address, &problem);
    if (!url) return Failure("Invalid address: " + problem);

    httplib::Client client(url->Origin());
    if (!client.is_valid()) return Failure("Cannot open a client for " + url->Origin());
    // Zero or a negative timeout becomes 1 ms. A timeout of 2500 ms splits into 2 seconds and
    // 500000 microseconds.
    const std::int32_t timeout = options.timeoutMilliseconds > 0 ? options.timeoutMilliseconds : 1;
    const time_t seconds = timeout / 1000;
    const time_t microseconds = (timeout % 1000) * 1000;
    client.set_connection_timeout(seconds, microseconds);
    client.set_read_timeout(seconds, microseconds);
    client.set_write_timeout(seconds, microseconds);
    client.set_follow_location(options.followRedirects);
    client.set_keep_alive(false);

    std::string body;
    bool tooLarge = false;
    // Shutting the socket ends a wait for bytes at once; the callback is gone before the client.
    std::stop_callback cancel(stop, [&client] { client.stop(); });
    auto result = send(client, url->target, [&](const char* data, std::size_t length) {
        if (stop.stop_requested()) return false;
        // Tested before appending, so the collected body stays within the limit; one of exactly
        // maxBodyBytes still passes.
        if (body.size() + length > options.maxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    // A stop or an oversized body also makes the send itself fail, so both are tested before the
    // library's error, which would hide the real cause.
    if (stop.stop_requested()) return Failure(HttpClient::kCanceled);
    if (tooLarge) return Failure("The response is larger than " + std::to_string(options.maxBodyBytes) + " bytes");
    if (!result) return Failure("Request failed: " + httplib::to_string(result.error()));

    HttpResponse response;
    response.status = result->status;
    response.body = std::move(body);
    return response;
}

}  // namespace

HttpResponse HttpClient::Get(std::string_view address, const HttpRequestOptions& options, std::stop_token stop) {
    return Request(address, options, stop, [](httplib::Client& client, const std::string& target, auto receiver) {
        return client.Get(target, receiver);
    });
}

HttpResponse HttpClient::Post(std::string_view address, std::string_view body, std::string_view contentType,
                              const HttpRequestOptions& options, std::stop_token stop) {
    return Request(address, options, stop, [&](httplib::Client& client, const std::string& target, auto receiver) {
        httplib::Request request;
        request.method = "POST";
        request.path = target;
        request.body = std::string(body);
        request.set_header("Content-Type", std::string(contentType));
        // Adapts the receiver to the four-argument callback of a full request; offset and total
        // length are dropped, as the receiver counts the bytes itself.
        request.content_receiver = [receiver](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
            return receiver(data, length);
        };
        return client.send(request);
    });
}

async::Task<HttpResponse> HttpClient::GetAsync(async::ThreadPool& pool, std::string url, HttpRequestOptions options) {
    async::TaskCompletionSource<HttpResponse> source;
    // The lambda holds the address and options by value, since this function can return before a
    // worker runs it.
    pool.Enqueue([source, url = std::move(url), options, stop = pool.StopToken()]() mutable {
        try {
            source.TrySetResult(Get(url, options, stop));
        } catch (...) {
            // The exception travels in the task instead of escaping into the worker.
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

}  // namespace gb::engine::net
