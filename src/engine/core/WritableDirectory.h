#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gb::engine::core {

// Whether files can be created in a directory, found by creating (and removing) one.
class WritableDirectory {
public:
    // The system's reason the directory cannot be written, or nothing when it can.
    static std::optional<std::string> Problem(const std::filesystem::path& directory);
};

}  // namespace gb::engine::core
