/*
 * Keeps one save in a file with a backup beside it. Each operation holds the mutex throughout and
 * does its work before returning, so the tasks it hands back are already finished. Reads remember
 * their bytes for KeepLastReadAsBackup, and the hold state tells Write whether the backup may be
 * replaced.
 */
#include "game/saves/LocalSaveWorker.h"

#include <fstream>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/di/Container.h"

namespace gb::saves {

using engine::async::Task;
using engine::core::SafeFile;

void LocalSaveWorker::Inject(engine::di::Injector& in) {
    engine::app::Engine* engine = nullptr;
    in(engine);
    filename_ = engine->info().dataDirectory / kFileName;
}

Task<std::optional<std::string>> LocalSaveWorker::Read(std::string_view) {
    std::lock_guard lock(mutex_);
    auto bytes = SafeFile::Read(filename_);
    std::error_code ec;
    // An empty result alone does not tell a missing file from an unreadable one; if the file
    // exists, the task fails instead of reporting no save.
    if (!bytes && std::filesystem::exists(filename_, ec))
        return Task<std::optional<std::string>>::FromException(
            std::make_exception_ptr(IoError("Cannot read " + filename_.string())));
    lastRead_ = bytes;
    return Task<std::optional<std::string>>::FromResult(std::move(bytes));
}

Task<std::optional<std::string>> LocalSaveWorker::ReadBackup(std::string_view) {
    std::lock_guard lock(mutex_);
    const std::filesystem::path backup = SafeFile::BackupPath(filename_);
    std::ifstream in(backup, std::ios::binary);
    if (!in) return Task<std::optional<std::string>>::FromResult(std::nullopt);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    engine::core::Log::Warning(filename_.filename().string() + " is unreadable; reading its backup " +
                               backup.filename().string());
    // Only None is raised, so a hold already set for the whole run is not weakened to one that the
    // next write ends.
    if (hold_ == BackupHold::None) hold_ = BackupHold::UntilCommitted;
    lastRead_ = bytes;
    return Task<std::optional<std::string>>::FromResult(std::optional<std::string>(std::move(bytes)));
}

Task<bool> LocalSaveWorker::Write(std::string bytes, std::string_view) {
    std::lock_guard lock(mutex_);
    // SafeFile logs the reason of a failure as an error; the previous save stays in place.
    if (hold_ == BackupHold::None) return Task<bool>::FromResult(SafeFile::Write(filename_, bytes));
    const bool written = SafeFile::ReplaceKeepingBackup(filename_, bytes);
    // The new save is in place, so the next write may replace the backup again. After a failed
    // write the hold stays, as ForThisRun does even after a good one.
    if (written && hold_ == BackupHold::UntilCommitted) hold_ = BackupHold::None;
    return Task<bool>::FromResult(written);
}

void LocalSaveWorker::KeepLastReadAsBackup() {
    std::lock_guard lock(mutex_);
    // Without remembered bytes there is nothing to keep, and the hold stays as it was.
    if (!lastRead_) return;
    // Rewriting the backup with what it already holds (it was what was read) changes nothing.
    if (SafeFile::ReplaceKeepingBackup(SafeFile::BackupPath(filename_), *lastRead_)) hold_ = BackupHold::ForThisRun;
}

}  // namespace gb::saves
