#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gb::engine::di {
class Injector;
}

namespace gb::configs {

// Reads and safely replaces "cache.dat" in the data directory.
class CacheIoWorker {
public:
    static constexpr const char* kFileName = "cache.dat";

    // The file in the data directory of the engine it is injected with.
    CacheIoWorker() = default;
    void Inject(engine::di::Injector& in);
    explicit CacheIoWorker(std::filesystem::path filename) : filename(std::move(filename)) {}

    const std::filesystem::path& Filename() const { return filename; }
    // Nothing when the file does not exist.
    std::optional<std::string> Read() const;
    // False (logged) when the file could not be replaced; the previous file then stays.
    bool Write(const std::string& bytes) const;

private:
    std::filesystem::path filename;
};

}  // namespace gb::configs
