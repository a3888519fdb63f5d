#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace gb::saves {

// Where saves are read from. The key names the save in stores that hold several; the file store
// holds one and ignores it.
class ISaveIoReader {
public:
    virtual ~ISaveIoReader() = default;
    // The stored bytes, or nothing when no save is stored.
    virtual engine::async::Task<std::optional<std::string>> Read(std::string_view key = {}) = 0;
    // Asked when what Read gave cannot be read as a save: the previous copy the store keeps, which
    // the store then leaves alone until a good save has replaced the unreadable one. Nothing for a
    // store that keeps no previous copy.
    virtual engine::async::Task<std::optional<std::string>> ReadBackup(std::string_view key = {}) {
        (void)key;
        return engine::async::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
};

}  // namespace gb::saves
