#include "engine/core/SafeFile.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace gb::engine::core {
namespace fs = std::filesystem;

fs::path SafeFile::TempPath(const fs::path& path) { return fs::path(path.string() + ".tmp"); }
fs::path SafeFile::BackupPath(const fs::path& path) { return fs::path(path.string() + ".bak"); }

namespace {

// Writes and flushes to the device, so the rename that follows publishes complete bytes.
bool WriteDurably(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A rename is durable only once the directory holding the names is on the device; without this a
// power loss can bring the old names back after the commit was reported.
void SyncDirectoryOf(const fs::path& path) {
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) Log::Warning("Cannot sync the directory " + directory.string());
    if (fd >= 0) ::close(fd);
}

// The new bytes in name + ".tmp", on the device; false (logged) when they could not be written.
bool WriteTemp(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // Only a file is ever replaced: a folder in its place would be moved aside as the backup.
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        Log::Error("Cannot replace " + path.string() + ": it is not a file");
        return false;
    }
    const fs::path tmp = SafeFile::TempPath(path);
    if (!WriteDurably(tmp, bytes)) {
        Log::Error("Cannot write " + tmp.string());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool SafeFile::Write(const fs::path& path, const std::string& bytes) {
    if (!WriteTemp(path, bytes)) return false;
    std::error_code ec;
    const fs::path tmp = TempPath(path), bak = BackupPath(path);
    fs::remove(bak, ec);
    bool hadOld = fs::exists(path, ec);
    if (hadOld) {
        fs::rename(path, bak, ec);
        if (ec) {
            Log::Error("Cannot move " + path.string() + " to its backup: " + ec.message());
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Cannot move " + tmp.string() + " into place: " + ec.message());
        std::error_code restore;
        if (hadOld) fs::rename(bak, path, restore);
        SyncDirectoryOf(path);
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

bool SafeFile::ReplaceKeepingBackup(const fs::path& path, const std::string& bytes) {
    if (!WriteTemp(path, bytes)) return false;
    std::error_code ec;
    const fs::path tmp = TempPath(path);
    fs::rename(tmp, path, ec);  // atomic: the old content or the new, never neither
    if (ec) {
        Log::Error("Cannot move " + tmp.string() + " into place: " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

std::optional<std::string> SafeFile::Read(const fs::path& path) {
    std::error_code ec;
    fs::path source = path;
    if (!fs::exists(path, ec)) {
        const fs::path bak = BackupPath(path);
        if (!fs::exists(bak, ec)) return std::nullopt;
        fs::rename(bak, path, ec);
        if (ec) {
            // Read it where it is: starting empty would let the next write replace the
            // last committed content.
            Log::Warning("Cannot restore " + path.filename().string() + " from its backup: " + ec.message());
            source = bak;
        } else {
            Log::Warning("Restored " + path.filename().string() + " from its backup");
        }
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gb::engine::core
