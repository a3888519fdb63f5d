#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gb::engine::net {

// An absolute http or https address split into the parts a connection needs. Only addresses
// the engine can fetch are accepted: no other schemes, no credentials, no spaces or control
// characters, a port between 1 and 65535.
struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // a name, an IPv4 address or a bracketed IPv6 address
    std::uint16_t port = 0;
    std::string target = "/";  // path and query, always starting with '/'

    // The address, or nothing when `text` is not one the engine accepts; `problem` then says why.
    static std::optional<Url> Parse(std::string_view text, std::string* problem = nullptr);

    // "scheme://host:port", what a connection is opened to.
    std::string Origin() const;
};

}  // namespace gb::engine::net
