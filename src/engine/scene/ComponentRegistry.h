#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RefCodec.h"
#include "engine/serial/JsonCodec.h"

namespace gb::engine::scene {

// The component types that templates and scenes may name, by unqualified class name.
// Each area registers its own types at start-up; a name outside this list is an
// error, so template data can never create anything else.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        const std::type_info* type;
        std::function<std::shared_ptr<Component>()> create;
        void (*read)(Component&, const nlohmann::json&, serial::ReadContext&);
        std::uint8_t hooks;
    };

    template <class T>
    static void Register(std::string name = TypeName<T>()) {
        std::uint8_t hooks = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) hooks = HooksOf<T>();
        Add(Entry{std::move(name), &typeid(T), [] { return std::make_shared<T>(); }, &ReadFields<T>, hooks});
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type);

private:
    static void Add(Entry entry);

    template <class T>
    static void ReadFields(Component& component, const nlohmann::json& json, serial::ReadContext& ctx) {
        if constexpr (serial::Reflected<T>) serial::JsonCodec<T>::Read(json, static_cast<T&>(component), ctx);
    }
};

}  // namespace gb::engine::scene
