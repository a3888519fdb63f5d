#pragma once
#include <string>

namespace gb::engine::net {

// What one request ended with. `status` is the HTTP status, or 0 when no response arrived
// (bad address, refused connection, timeout, body over the limit); `error` then says why.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

}  // namespace gb::engine::net
