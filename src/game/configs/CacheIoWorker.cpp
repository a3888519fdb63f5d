/*
 * Resolves the cache file's path once, at injection, and leaves the file access to SafeFile.
 */
#include "game/configs/CacheIoWorker.h"

#include "engine/app/Engine.h"
#include "engine/core/SafeFile.h"
#include "engine/di/Container.h"

namespace gb::configs {

void CacheIoWorker::Inject(engine::di::Injector& in) {
    engine::app::Engine* engine = nullptr;
    in(engine);
    // Replaces a path given to the constructor; the engine pointer itself isn't kept.
    filename = engine->info().dataDirectory / kFileName;
}

std::optional<std::string> CacheIoWorker::Read() const {
    return engine::core::SafeFile::Read(filename);
}

bool CacheIoWorker::Write(const std::string& bytes) const {
    return engine::core::SafeFile::Write(filename, bytes);
}

}  // namespace gb::configs
