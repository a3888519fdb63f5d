/*
 * Reads and writes polymorphic JSON members through a table of permitted classes, one table per
 * abstract Base. Allow stores a reader and a writer for a class under its name; Read picks the
 * entry by the "$type" text, and Write picks it by the object's run-time type. The codec at the
 * end routes shared pointers to abstract classes through this table, so a class has to be allowed
 * before a value of it is read or written.
 */
#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/serial/JsonCodec.h"
#include "engine/serial/ReadContext.h"
#include "engine/serial/Reflect.h"

namespace gb::configs {

// The concrete classes a configuration value may name in "$type" for a member declared as the
// abstract class Base: only our own classes, registered here, never a name from outside.
template <class Base>
class ConfigTypeAllowList {
public:
    static constexpr const char* kTypeMember = "$type";

    // Allows Derived under its unqualified class name.
    template <class Derived>
    static void Allow() {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_abstract_v<Derived>,
                      "Only concrete classes of the member's own hierarchy can be allowed");
        static_assert(engine::serial::Reflected<Derived>, "An allowed class describes its fields with Reflect");
        // The unqualified name is the map key, so allowed names must be unique within one Base: a
        // second class of the same name from another namespace replaces the first. Allowing the
        // same class twice changes nothing.
        Entries().insert_or_assign(
            TypeName<Derived>(),
            Entry{std::type_index(typeid(Derived)),
                  [](const nlohmann::json& json, engine::serial::ReadContext& ctx) -> std::shared_ptr<Base> {
                      auto object = std::make_shared<Derived>();
                      engine::serial::JsonCodec<Derived>::Read(json, *object, ctx);
                      return object;
                  },
                  [](const Base& value) {
                      // The downcast holds because Write calls this only on the entry whose type
                      // equals the value's run-time type.
                      return engine::serial::JsonCodec<Derived>::Write(static_cast<const Derived&>(value));
                  }});
    }

    static std::shared_ptr<Base> Read(const nlohmann::json& json, engine::serial::ReadContext& ctx) {
        if (!json.is_object()) ctx.Fail("expected an object");
        auto type = json.find(kTypeMember);
        // The steps below use what was just checked, so they count on Fail not returning.
        if (type == json.end() || !type->is_string())
            ctx.Fail("expected a \"$type\" naming the concrete class of " + TypeName<Base>());
        const auto& name = type->template get_ref<const std::string&>();
        auto it = Entries().find(name);
        if (it == Entries().end()) ctx.Fail("the type '" + name + "' is not allowed for " + TypeName<Base>());
        return it->second.read(json, ctx);
    }

    static nlohmann::json Write(const Base& value) {
        for (const auto& [name, entry] : Entries()) {
            // The match is on the exact class: an object of a class derived from an allowed one is
            // refused unless that class is allowed too.
            if (entry.type != std::type_index(typeid(value))) continue;
            nlohmann::json json = entry.write(value);
            // Set after the fields are written, so the name wins over a field that is itself
            // called "$type".
            json[kTypeMember] = name;
            return json;
        }
        throw InvalidOperationError("The type " + TypeNameOf(typeid(value)) + " is not allowed for " +
                                    TypeName<Base>());
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<Base> (*read)(const nlohmann::json&, engine::serial::ReadContext&);
        nlohmann::json (*write)(const Base&);
    };

    // A local static is built on first use, so Allow can run during static initialization,
    // whatever the order of the source files.
    static std::map<std::string, Entry, std::less<>>& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};

}  // namespace gb::configs

namespace gb::engine::serial {

// A member declared as an abstract class holds an object of a class its allow-list names; null,
// like an absent member, keeps what the member holds.
template <class Base>
requires std::is_abstract_v<Base>
struct JsonCodec<std::shared_ptr<Base>> {
    static void Read(const nlohmann::json& json, std::shared_ptr<Base>& out, ReadContext& ctx) {
        // A newly made object replaces the one the member held; fields absent from the JSON do not
        // carry over from the old object.
        out = configs::ConfigTypeAllowList<Base>::Read(json, ctx);
    }
    static nlohmann::json Write(const std::shared_ptr<Base>& value) {
        return value ? configs::ConfigTypeAllowList<Base>::Write(*value) : nlohmann::json(nullptr);
    }
};

}  // namespace gb::engine::serial
