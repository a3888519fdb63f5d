#pragma once
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace gb::saves {

// Where saves are written to.
class ISaveIoWriter {
public:
    virtual ~ISaveIoWriter() = default;
    // Whether the bytes were stored; failures are logged by the store. The save worker calls it
    // from its worker threads, one call at a time.
    virtual engine::async::Task<bool> Write(std::string bytes, std::string_view key = {}) = 0;
};

}  // namespace gb::saves
