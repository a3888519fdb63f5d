#pragma once
#include <filesystem>

#include "game/saves/ISaveIoWorker.h"

namespace gb::saves {

// The file store: "save.dat" in the data directory, replaced safely on every write (new bytes to
// ".tmp", the previous file kept as ".bak" until the new one is in place). Reading restores the
// backup when a replace was cut off between its two renames, so the last committed save survives.
class LocalSaveWorker : public ISaveIoWorker {
public:
    static constexpr const char* kFileName = "save.dat";

    // "save.dat" in the running engine's data directory.
    LocalSaveWorker();
    explicit LocalSaveWorker(std::filesystem::path filename) : filename_(std::move(filename)) {}

    // Throws IoError when the file exists but cannot be read: that is not "no save".
    engine::async::Task<std::optional<std::string>> Read(std::string_view key = {}) override;
    engine::async::Task<bool> Write(std::string bytes, std::string_view key = {}) override;

    const std::filesystem::path& filename() const { return filename_; }

private:
    std::filesystem::path filename_;
};

}  // namespace gb::saves
