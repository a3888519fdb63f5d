/*
 * Wipes the stored preferences and the save files of the engine that the component's game object
 * belongs to. Quitting is a request made after the deletions.
 */
#include "game/saves/ResetSavesDebugComponent.h"

#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "game/saves/LocalSaveWorker.h"

namespace gb::saves {

using engine::app::Engine;
using engine::core::Log;
using engine::core::SafeFile;

void ResetSavesDebugComponent::ResetAll(bool quit) {
    // Passes false so that quitting is requested once, after the save file has been handled too.
    ClearPreferences(false);
    ClearSaveFile(quit);
}

void ResetSavesDebugComponent::ClearPreferences(bool quit) {
    Engine::Of(gameObject()).preferences().DeleteAll();
    Log::Info("Preferences cleared");
    if (quit) Quit();
}

void ResetSavesDebugComponent::ClearSaveFile(bool quit) {
    const auto file = Engine::Of(gameObject()).info().dataDirectory / LocalSaveWorker::kFileName;
    for (const auto& path : {file, SafeFile::BackupPath(file), SafeFile::TempPath(file)}) {
        std::error_code ec;
        // A path that does not exist sets no error, so only real failures are logged, and the loop
        // still tries the remaining paths.
        std::filesystem::remove(path, ec);
        if (ec) Log::Error("Cannot delete " + path.string() + ": " + ec.message());
    }
    Log::Info("Save file cleared");
    if (quit) Quit();
}

void ResetSavesDebugComponent::Quit() {
    Engine::Of(gameObject()).RequestQuit();
}

}  // namespace gb::saves
