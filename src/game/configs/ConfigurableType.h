#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "game/configs/ConfigPropertyTable.h"
#include "game/configs/IPostProcessable.h"

namespace gb::configs {

// A settings class the configuration module creates, binds and fills by itself, that lists its
// own configuration properties in ConfigProperties. Other classes get their table where they
// are registered (ConfigurableRegistry).
template <class T>
concept AutoConfigurable = std::is_default_constructible_v<T> && requires(ConfigPropertyTable<T>& table) {
    T::ConfigProperties(table);
};

// What the module knows of one auto-configurable class, in place of run-time type inspection.
class ConfigurableType {
public:
    template <class T>
    using PropertiesOf = void (*)(ConfigPropertyTable<T>&);

    // The type of a class with the given property table.
    template <class T>
    requires std::is_default_constructible_v<T>
    static ConfigurableType Make(PropertiesOf<T> properties) {
        ConfigurableType t;
        t.name_ = TypeName<T>();
        t.type_ = std::type_index(typeid(T));
        ConfigPropertyTable<T> table;
        properties(table);
        t.properties_ = table.Take();
        t.create_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        t.bind_ = [](engine::di::Container& c, const std::shared_ptr<void>& object) {
            auto typed = std::static_pointer_cast<T>(object);
            if constexpr (requires { typename T::Interfaces; }) {
                c.BindInterfacesAndSelfTo<T>().FromInstance(typed);
            } else {
                c.Bind<T>().FromInstance(typed);
            }
        };
        t.inject_ = [](engine::di::Container& c, void* object) { c.Inject(*static_cast<T*>(object)); };
        t.postProcessable_ = [](void* object) -> IPostProcessable* {
            if constexpr (std::is_base_of_v<IPostProcessable, T>) {
                return static_cast<T*>(object);
            } else {
                return nullptr;
            }
        };
        return t;
    }

    // The type of a class that lists its own properties.
    template <AutoConfigurable T>
    static const ConfigurableType& Of() {
        static const ConfigurableType type = Make<T>([](ConfigPropertyTable<T>& table) { T::ConfigProperties(table); });
        return type;
    }

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    const std::vector<ConfigPropertyInfo>& Properties() const { return properties_; }

    std::shared_ptr<void> Create() const { return create_(); }
    // Binds the object under the contracts its class lists (`Interfaces`) and its own class.
    void Bind(engine::di::Container& container, const std::shared_ptr<void>& object) const { bind_(container, object); }
    void Inject(engine::di::Container& container, void* object) const { inject_(container, object); }
    IPostProcessable* AsPostProcessable(void* object) const { return postProcessable_(object); }

private:
    ConfigurableType() : type_(typeid(void)) {}

    std::string name_;
    std::type_index type_;
    std::vector<ConfigPropertyInfo> properties_;
    std::shared_ptr<void> (*create_)() = nullptr;
    void (*bind_)(engine::di::Container&, const std::shared_ptr<void>&) = nullptr;
    void (*inject_)(engine::di::Container&, void*) = nullptr;
    IPostProcessable* (*postProcessable_)(void*) = nullptr;
};

}  // namespace gb::configs
