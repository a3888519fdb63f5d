#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Error.h"

namespace gb::configs::sdk {

// What went wrong with the remote configuration service, with the service's error code.
class RemoteConfigError : public ::gb::Error {
public:
    enum Code : std::int32_t {
        InvalidAddress = 1,   // the configured address cannot be fetched
        Network = 2,          // no answer: refused, timed out, too large
        Server = 3,           // an answer other than success
        InvalidDocument = 4,  // an answer that is not a configuration document
    };

    RemoteConfigError(Code code, const std::string& message) : ::gb::Error(message), code_(code) {}
    const char* Kind() const noexcept override { return "RemoteConfigError"; }
    std::int32_t ErrorCode() const noexcept { return code_; }

private:
    Code code_;
};

}  // namespace gb::configs::sdk
