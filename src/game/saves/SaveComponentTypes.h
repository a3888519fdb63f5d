#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/serial/Json.h"
#include "game/saves/ISaveComponent.h"
#include "game/saves/SaveComponentInjectorOf.h"

namespace gb::saves {

// The save block classes of the game, by document name, in registration order: the table the
// save document is read and written with, and the one injectors are made from. Block classes are
// registered once at start-up, before the first container is built.
class SaveComponentTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::string typeName;
        // Throws FormatError when the JSON does not describe a block of this class.
        std::shared_ptr<const ISaveComponent> (*read)(const nlohmann::json& json);
        nlohmann::json (*write)(const ISaveComponent& block);
        std::unique_ptr<SaveComponentInjector> (*makeInjector)();
    };

    // Registering a class again under its name does nothing; another class under a taken name, or
    // a class under a second name, is an InvalidOperationError.
    template <SaveComponent T>
    static void Register() {
        Add(Entry{std::string(T::SaveComponentName), typeid(T), TypeName<T>(), &ReadBlock<T>, &WriteBlock<T>,
                  &MakeInjector<T>});
    }

    // Thread-safe; entries are never removed or moved.
    static std::vector<const Entry*> All();
    static const Entry* FindByName(std::string_view name);
    static const Entry* FindByType(std::type_index type);

private:
    static void Add(Entry entry);

    template <class T>
    static std::shared_ptr<const ISaveComponent> ReadBlock(const nlohmann::json& json) {
        auto block = std::make_shared<T>();
        engine::serial::FromJson(json, *block);
        return block;
    }
    template <class T>
    static nlohmann::json WriteBlock(const ISaveComponent& block) {
        return engine::serial::ToJson(static_cast<const T&>(block));
    }
    template <class T>
    static std::unique_ptr<SaveComponentInjector> MakeInjector() {
        return std::make_unique<SaveComponentInjectorOf<T>>();
    }
};

}  // namespace gb::saves
