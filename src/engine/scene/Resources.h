#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/serial/Json.h"

namespace gb::engine::scene {

// Loads the game's data from the assets folder by resource path without extension:
// "Settings/LevelCustomizationSettings", "UI/CraftingWindow", "Configs/" (a folder).
// Assets are read once and shared, as an editor's loaded assets are.
class Resources {
public:
    // Settings assets are loaded afresh after every call; templates only when the root changes.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static void ClearCache();

    // A name that came from outside (configuration, saves) may only become part of a
    // resource path when it holds letters, digits, '_', '-' and '.', and is not "." or "..".
    static bool IsSafeName(std::string_view name);

    // The file behind a resource path: "<root>/<path>.json", else the first other file
    // named "<path>.*". Paths with ".." or a leading '/' find nothing.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // Every text asset directly inside a folder, as (file name without extension, text), by name.
    static std::vector<std::pair<std::string, std::string>> LoadAllText(std::string_view folder);
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // A settings asset filled from its JSON; nullptr (with an error line for bad data) when
    // there is none. The same instance is returned on every call.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& cache = Assets();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        auto json = LoadJson(path);
        if (!json) return nullptr;
        auto asset = std::make_shared<T>();
        try {
            serial::FromJson(*json, *asset);
        } catch (const std::exception& e) {
            core::Log::Error("Asset " + std::string(path) + " is invalid: " + e.what());
            return nullptr;
        }
        cache.emplace(key, asset);
        return asset;
    }

    // An expanded template; nullptr with an error line when missing or malformed.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Assets();
};

}  // namespace gb::engine::scene
