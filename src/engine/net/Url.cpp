/*
 * Splits address text into scheme, host, port and request target, working from left to right and
 * giving up at the first part that does not fit. Every rejection goes through one helper, which
 * records the reason if the caller asked for it. The parts are stored in a normal form, with a
 * lower-case scheme, an explicit port and a target that starts with a slash, so Origin can simply
 * join them.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <charconv>

namespace gb::engine::net {
namespace {

std::optional<Url> Reject(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text, std::string* problem) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as control characters.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return Reject(problem, "the address holds spaces or control characters");
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return Reject(problem, "the address has no scheme");
    Url url;
    for (char c : text.substr(0, schemeEnd)) url.scheme.push_back(Lower(c));
    if (url.scheme != "http" && url.scheme != "https") return Reject(problem, "only http and https are supported");

    std::string_view rest = text.substr(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos)
        return Reject(problem, "credentials in the address are not supported");

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return Reject(problem, "the IPv6 host is not closed");
        url.host = std::string(authority.substr(0, close + 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Reject(problem, "unexpected text after the host");
            portText = after.substr(1);
        }
        const std::string_view inner = authority.substr(1, close - 1);
        if (inner.empty() || !std::all_of(inner.begin(), inner.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
                       c == '.';
            }))
            return Reject(problem, "the IPv6 host is malformed");
    } else {
        const auto colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
        if (!std::all_of(url.host.begin(), url.host.end(), IsHostChar))
            return Reject(problem, "the host holds characters a host name cannot have");
    }
    if (url.host.empty()) return Reject(problem, "the address has no host");

    if (portText.empty()) {
        url.port = url.scheme == "https" ? 443 : 80;
    } else {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // from_chars stops at the first character that is not a digit, so the end is compared too:
        // "80x" reads as 80 but leaves the x. A number too large for `value` is reported through
        // `ec`.
        if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535)
            return Reject(problem, "the port is not a number between 1 and 65535");
        url.port = static_cast<std::uint16_t>(value);
    }

    // The fragment never leaves the client.
    target = target.substr(0, target.find('#'));
    if (target.empty()) {
        url.target = "/";
    } else if (target.front() == '?') {
        url.target = "/" + std::string(target);
    } else {
        url.target = std::string(target);
    }
    return url;
}

std::string Url::Origin() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

}  // namespace gb::engine::net
