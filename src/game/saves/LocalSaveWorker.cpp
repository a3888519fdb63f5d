#include "game/saves/LocalSaveWorker.h"

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/SafeFile.h"

namespace gb::saves {

using engine::async::Task;
using engine::core::SafeFile;

LocalSaveWorker::LocalSaveWorker() : filename_(engine::app::Engine::Current().info().dataDirectory / kFileName) {}

Task<std::optional<std::string>> LocalSaveWorker::Read(std::string_view) {
    auto bytes = SafeFile::Read(filename_);
    std::error_code ec;
    if (!bytes && std::filesystem::exists(filename_, ec))
        return Task<std::optional<std::string>>::FromException(
            std::make_exception_ptr(IoError("Cannot read " + filename_.string())));
    return Task<std::optional<std::string>>::FromResult(std::move(bytes));
}

Task<bool> LocalSaveWorker::Write(std::string bytes, std::string_view) {
    // SafeFile logs the reason of a failure as an error; the previous save stays in place.
    return Task<bool>::FromResult(SafeFile::Write(filename_, bytes));
}

}  // namespace gb::saves
