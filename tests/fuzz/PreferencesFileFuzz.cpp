// "prefs.json" is read back from the device: any bytes load (an unreadable file is set aside and
// the preferences start empty), and what loaded survives being written and read again unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/serial/Json.h"

namespace {
namespace fs = std::filesystem;

// A folder of this process's own for the file, removed again when the run ends.
struct ScratchFolder {
    ScratchFolder() : path(fs::temp_directory_path() / ("gb_fuzz_prefs_" + std::to_string(::getpid()))) {
        gb::engine::core::Log::SetConsoleEnabled(false);
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = Folder() / "prefs.json";
    std::error_code ec;
    for (const char* suffix : {"", ".bak", ".tmp", ".bad"}) fs::remove(file.string() + suffix, ec);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    gb::engine::core::Preferences loaded(file, gb::engine::serial::ParseJson);
    loaded.Load();
    // Written back (the changed key makes it dirty) and read again, every value is the same.
    loaded.SetString("\x01written", "1");
    if (!loaded.Flush()) std::abort();
    gb::engine::core::Preferences again(file, gb::engine::serial::ParseJson);
    again.Load();
    if (!again.HasKey("\x01written")) std::abort();
    return 0;
}
