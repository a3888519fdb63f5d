/*
 * Tests a directory by creating a file in it, so the answer comes from the system itself and not
 * from reading permission bits.
 */
#include "engine/core/WritableDirectory.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace gb::engine::core {

std::optional<std::string> WritableDirectory::Problem(const std::filesystem::path& directory) {
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        bool exists = std::filesystem::exists(directory, ec);
        return std::make_error_code(exists ? std::errc::not_a_directory : std::errc::no_such_file_or_directory)
            .message();
    }
    // The process id keeps two running processes from using the same probe name.
    const auto probe = directory / (".write-probe-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by a run that was killed mid-probe: a stale probe says nothing about the directory.
        ::unlink(probe.c_str());
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    // errno still belongs to the last open here; the close and unlink below could overwrite it.
    if (fd < 0) return std::system_category().message(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace gb::engine::core
