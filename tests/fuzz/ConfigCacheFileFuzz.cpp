// "cache.dat" is read back from the device: any bytes either give a table that survives being
// written and read again unchanged, or raise FormatError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Error.h"
#include "game/configs/CacheSaver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    gb::configs::CacheSave save;
    try {
        save = gb::configs::CacheSaver::ParseCacheFile(bytes);
    } catch (const gb::FormatError&) {
        return 0;
    }
    const gb::configs::CacheSave again =
        gb::configs::CacheSaver::ParseCacheFile(gb::configs::CacheSaver::EncodeCacheFile(save));
    if (again.configs != save.configs) std::abort();
    return 0;
}
