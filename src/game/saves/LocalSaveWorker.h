#pragma once
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "game/saves/ISaveIoWorker.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::saves {

// The file store: "save.dat" in the data directory, replaced safely on every write (new bytes to
// ".tmp", the previous file kept as ".bak" until the new one is in place). Reading restores the
// backup when a replace was cut off between its two renames, so the last committed save survives.
//
// Writes never push out the last readable copy: once "save.dat" proved unreadable and its backup
// was read instead, the backup stays until a new save has been committed over "save.dat"; a save
// that could not be applied completely stays as the backup for the rest of the run.
class LocalSaveWorker : public ISaveIoWorker {
public:
    static constexpr const char* kFileName = "save.dat";

    // "save.dat" in the data directory of the engine it is injected with.
    LocalSaveWorker() = default;
    void Inject(engine::di::Injector& in);
    explicit LocalSaveWorker(std::filesystem::path filename) : filename_(std::move(filename)) {}

    // Throws IoError when the file exists but cannot be read: that is not "no save".
    engine::async::Task<std::optional<std::string>> Read(std::string_view key = {}) override;
    // "save.dat.bak", logged, for when "save.dat" is unreadable.
    engine::async::Task<std::optional<std::string>> ReadBackup(std::string_view key = {}) override;
    engine::async::Task<bool> Write(std::string bytes, std::string_view key = {}) override;
    void KeepLastReadAsBackup() override;

    const std::filesystem::path& filename() const { return filename_; }

private:
    // The backup holds what must survive; writes replace "save.dat" alone while this is not None.
    enum class BackupHold { None, UntilCommitted, ForThisRun };

    std::filesystem::path filename_;
    std::mutex mutex_;  // the file and the two members below
    std::optional<std::string> lastRead_;
    BackupHold hold_ = BackupHold::None;
};

}  // namespace gb::saves
