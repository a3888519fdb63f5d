/*
 * Serves the text assets of one folder as configuration values. FetchAsync fills a name list,
 * which keeps the order, and a lookup table; GetKeys reads the first and GetValue the second, so
 * both have nothing to give until a fetch succeeds.
 */
#include "game/configs/ResourcesConfigWrapper.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/configs/SimpleValueWrapper.h"

namespace gb::configs {
using engine::async::Task;

Task<void> ResourcesConfigWrapper::FetchAsync() {
    // Cleared up front, so a failed repeat fetch leaves none of the earlier values behind.
    names_.clear();
    values.clear();
    std::vector<std::string> names;
    std::unordered_map<std::string, std::string> loaded;
    for (auto& [name, text] : engine::scene::Resources::LoadAllText(kFolder)) {
        // emplace refuses a name already present and reports false. The failure is returned inside
        // the task, not thrown at the caller.
        if (!loaded.emplace(name, std::move(text)).second)
            return Task<void>::FromException(std::make_exception_ptr(
                ArgumentError("An item with the same key has already been added. Key: " + name)));
        names.push_back(name);
    }
    // Stored only after the whole folder was read, so the list and the table hold the same names.
    names_ = std::move(names);
    values = std::move(loaded);
    return Task<void>::CompletedTask();
}

std::vector<std::string> ResourcesConfigWrapper::GetKeys(const std::string&) {
    return names_;
}

std::shared_ptr<IConfigValueWrapper> ResourcesConfigWrapper::GetValue(const std::string& key, const std::string&) {
    auto it = values.find(key);
    if (it == values.end()) throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
    return std::make_shared<SimpleValueWrapper>(it->second, &SimpleValueWrapper::ExpandNewlines);
}

void ResourcesConfigWrapper::LogExceptionDetails(const std::exception_ptr& error) {
    engine::core::Log::Exception(error);
}

}  // namespace gb::configs
