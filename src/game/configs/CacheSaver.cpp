/*
 * Converts the cache table to file bytes and back, with the static pair doing the format work and
 * Save and Load adding the file access and error handling. Save reports failure as false, while
 * Load falls back to an empty table when parsing fails.
 */
#include "game/configs/CacheSaver.h"

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "engine/serial/Utf16.h"

namespace gb::configs {
using engine::async::Task;
using engine::core::Log;

std::string CacheSaver::EncodeCacheFile(const CacheSave& save) {
    // The replace handler substitutes invalid UTF-8 where the library's default would throw.
    const std::string text = engine::serial::ToJson(save).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return engine::serial::Utf16::EncodeLittleEndian(text);
}

CacheSave CacheSaver::ParseCacheFile(std::string_view bytes) {
    return engine::serial::FromJson<CacheSave>(engine::serial::ParseJson(engine::serial::Utf16::DecodeLittleEndian(bytes)));
}

bool CacheSaver::Save() {
    try {
        // Deserialize supplies the table to write here, and Serialize takes the loaded one in.
        return Worker->Write(EncodeCacheFile(ConfigCache->Deserialize()));
    } catch (const std::exception& e) {
        Log::Error("Cannot save the configuration cache");
        Log::Exception(e);
        return false;
    }
}

Task<void> CacheSaver::Load() {
    CacheSave save;
    if (auto bytes = Worker->Read()) {
        try {
            save = ParseCacheFile(*bytes);
        } catch (const std::exception& e) {
            Log::Error("The configuration cache " + Worker->Filename().string() +
                       " cannot be read; starting with an empty cache");
            Log::Exception(e);
            save = CacheSave{};
        }
    }
    // Reached without a file too, so the cache then receives an empty table.
    ConfigCache->Serialize(save);
    return Task<void>::CompletedTask();
}

}  // namespace gb::configs
