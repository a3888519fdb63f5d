#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gb::engine::core {

// Persistent files are replaced so that a crash at any moment leaves either the old
// or the new content on disk: the new bytes go to name + ".tmp", the old ".bak" is
// deleted, the current file becomes ".bak", the ".tmp" is renamed into place, and
// the backup is restored if that last rename fails.
class SafeFile {
public:
    // Returns false (and logs the reason) when the file could not be replaced; the
    // previous content is then still in place.
    // The directory is synced after the renames, so a power loss cannot undo a reported commit.
    static bool Write(const std::filesystem::path& path, const std::string& bytes);
    // Replaces the file the same safe way but leaves its ".bak" as it is: for when the backup
    // holds the last good content and the file itself does not.
    static bool ReplaceKeepingBackup(const std::filesystem::path& path, const std::string& bytes);

    // The file's bytes, or nothing when it does not exist. When the file is missing but
    // its ".bak" exists (a replace interrupted between its two renames), the backup is
    // moved back into place first, so the last committed content is never lost.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    static std::filesystem::path TempPath(const std::filesystem::path& path);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
};

}  // namespace gb::engine::core
