#include "game/configs/CacheIoWorker.h"

#include "engine/app/Engine.h"
#include "engine/core/SafeFile.h"

namespace gb::configs {

CacheIoWorker::CacheIoWorker() : filename(engine::app::Engine::Current().info().dataDirectory / kFileName) {}

std::optional<std::string> CacheIoWorker::Read() const {
    return engine::core::SafeFile::Read(filename);
}

bool CacheIoWorker::Write(const std::string& bytes) const {
    return engine::core::SafeFile::Write(filename, bytes);
}

}  // namespace gb::configs
