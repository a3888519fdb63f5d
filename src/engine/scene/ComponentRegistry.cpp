/*
 * Keeps the table of component types by name, plus an index from C++ type to name. A lookup by
 * type goes through that name, so both kinds of lookup return the same entry.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <typeindex>

namespace gb::engine::scene {
namespace {
struct Tables {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::map<std::type_index, std::string> byType;
};
Tables& GetTables() {
    // Built on first use, so registration works even during static initialization.
    static Tables tables;
    return tables;
}
}  // namespace

void ComponentRegistry::Add(Entry entry) {
    auto& t = GetTables();
    // Has to come before the next line, which moves the entry away.
    t.byType[std::type_index(*entry.type)] = entry.name;
    t.byName.insert_or_assign(entry.name, std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& t = GetTables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) {
    auto& t = GetTables();
    auto it = t.byType.find(std::type_index(type));
    return it == t.byType.end() ? nullptr : Find(it->second);
}

}  // namespace gb::engine::scene

#include "engine/scene/ComponentLookup.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::scene {

Component* FindComponentByTypeName(GameObject& object, std::string_view typeName) {
    for (auto& c : object.components()) {
        if (c->IsDestroyed()) continue;
        const Component& component = *c;
        // typeid through a reference gives the object's dynamic type, so a base class name does
        // not match a derived component.
        const auto* entry = ComponentRegistry::Find(typeid(component));
        if (entry && entry->name == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace gb::engine::scene
