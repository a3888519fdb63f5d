#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injector.h"
#include "game/configs/CacheIoWorker.h"
#include "game/configs/CacheSave.h"
#include "game/configs/ICacheSaver.h"
#include "game/configs/IConfigCache.h"

namespace gb::configs {

// Moves the cache's table between memory and "cache.dat": indented JSON in UTF-16
// little-endian, on the main thread.
class CacheSaver : public ICacheSaver {
public:
    void Inject(engine::di::Injector& in) { in(ConfigCache)(Worker); }

    bool Save() override;
    // Completes at once: the file is read before the call returns.
    engine::async::Task<void> Load() override;

    // The bytes of a cache file for the table; never fails (text that is not UTF-8 is replaced).
    static std::string EncodeCacheFile(const CacheSave& save);
    // The table of a cache file's bytes; FormatError when they are not one.
    static CacheSave ParseCacheFile(std::string_view bytes);

    std::shared_ptr<IConfigCache> ConfigCache;
    std::shared_ptr<CacheIoWorker> Worker;
};

}  // namespace gb::configs
