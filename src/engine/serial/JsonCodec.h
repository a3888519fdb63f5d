#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/fwd.hpp>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/serial/FindMember.h"
#include "engine/serial/ReadContext.h"
#include "engine/serial/Reflect.h"

namespace gb::engine::serial {

namespace detail {
template <class T>
inline constexpr bool kNoJsonCodec = false;
}  // namespace detail

// How values of T are read from and written to JSON. Read replaces `out` with the value `json` describes
// (a reflected object only replaces the fields the JSON names) and reports bad input with ctx.Fail; it
// does not restore `out` on error: FromJson provides that. Write returns the JSON for `value`.
//
// Other layers add codecs for their own types by specializing JsonCodec in this namespace, right after
// the type, so that every reflected type holding one sees the specialization:
//     template <> struct JsonCodec<ObjectRef> { static void Read(...); static nlohmann::json Write(...); };
// A codec that gives JSON null a meaning of its own also declares `static constexpr bool kReadsNull = true;`.
// Read works in place: elements of vectors and maps and the value of an optional are read where they end
// up, so a codec may record the address of `out` (e.g. a reference to resolve after the read) as long as
// the caller reads the final object with JsonCodec<T>::Read; FromJson reads into a copy.
template <class T, class = void>
struct JsonCodec {
    static void Read(const nlohmann::json&, T&, ReadContext&) {
        static_assert(detail::kNoJsonCodec<T>, "No JsonCodec for this type: give it Reflect or specialize JsonCodec");
    }
    static nlohmann::json Write(const T&) {
        static_assert(detail::kNoJsonCodec<T>, "No JsonCodec for this type: give it Reflect or specialize JsonCodec");
        return {};
    }
};

// Codecs for which null is a value (std::optional: empty). For every other type a null member of a
// reflected object keeps the field's current value, like an absent member.
template <class T>
concept CodecReadsNull = requires { requires JsonCodec<T>::kReadsNull; };

namespace detail {

// Integer reading with range checks; integral floats such as 3.0 are accepted.
std::int64_t ReadSigned(const nlohmann::json& json, ReadContext& ctx, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const nlohmann::json& json, ReadContext& ctx, std::uint64_t max);

// Fails for a JSON value that names no member of an enumeration whose member names are `names`.
[[noreturn]] void FailEnum(const nlohmann::json& json, ReadContext& ctx, const std::vector<std::string_view>& names);

// The member of `object` that sets a field of type T named `name`, or nullptr when the field keeps its value.
template <class T>
const nlohmann::json* MemberToRead(const nlohmann::json& object, std::string_view name) {
    const nlohmann::json* member = FindMember(object, name);
    return member == nullptr || (member->is_null() && !CodecReadsNull<T>) ? nullptr : member;
}

template <class T>
void ReadField(const nlohmann::json& object, std::string_view name, T& field, ReadContext& ctx) {
    if (const nlohmann::json* member = MemberToRead<T>(object, name)) {
        ReadContext::Scope scope(ctx, name);
        JsonCodec<T>::Read(*member, field, ctx);
    }
}

}  // namespace detail

template <>
struct JsonCodec<bool> {
    static void Read(const nlohmann::json& json, bool& out, ReadContext& ctx);
    static nlohmann::json Write(bool value);
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static void Read(const nlohmann::json& json, T& out, ReadContext& ctx) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<T>(detail::ReadSigned(json, ctx, Limits::min(), Limits::max()));
        } else {
            out = static_cast<T>(detail::ReadUnsigned(json, ctx, Limits::max()));
        }
    }
    static nlohmann::json Write(T value) {
        return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value);
    }
};

// Accepts any number; one beyond the range of float is an error.
template <>
struct JsonCodec<float> {
    static void Read(const nlohmann::json& json, float& out, ReadContext& ctx);
    // Writes the shortest decimal that reads back as the same float (0.1f as 0.1, not 0.10000000149).
    static nlohmann::json Write(float value);
};

template <>
struct JsonCodec<double> {
    static void Read(const nlohmann::json& json, double& out, ReadContext& ctx);
    static nlohmann::json Write(double value);
};

template <>
struct JsonCodec<std::string> {
    static void Read(const nlohmann::json& json, std::string& out, ReadContext& ctx);
    static nlohmann::json Write(const std::string& value);
};

// Any JSON, null included, kept as it is.
template <>
struct JsonCodec<nlohmann::json> {
    static constexpr bool kReadsNull = true;
    static void Read(const nlohmann::json& json, nlohmann::json& out, ReadContext& ctx);
    static nlohmann::json Write(const nlohmann::json& value);
};

// Vectors read [x, y, z] or {"x": .., "y": .., "z": ..} (names without regard to case; a component the
// object leaves out keeps its value) and write arrays.
template <>
struct JsonCodec<glm::vec2> {
    static void Read(const nlohmann::json& json, glm::vec2& out, ReadContext& ctx);
    static nlohmann::json Write(const glm::vec2& value);
};

template <>
struct JsonCodec<glm::vec3> {
    static void Read(const nlohmann::json& json, glm::vec3& out, ReadContext& ctx);
    static nlohmann::json Write(const glm::vec3& value);
};

template <>
struct JsonCodec<glm::vec4> {
    static void Read(const nlohmann::json& json, glm::vec4& out, ReadContext& ctx);
    static nlohmann::json Write(const glm::vec4& value);
};

// Quaternions read [x, y, z, w] or {"x", "y", "z", "w"} and write [x, y, z, w].
template <>
struct JsonCodec<glm::quat> {
    static void Read(const nlohmann::json& json, glm::quat& out, ReadContext& ctx);
    static nlohmann::json Write(const glm::quat& value);
};

// Enumerations read a member name (without regard to case) or a number in the underlying type's range,
// and write the member name, or the number for a value without one.
template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    using Underlying = std::underlying_type_t<E>;

    static void Read(const nlohmann::json& json, E& out, ReadContext& ctx) {
        if (json.is_number()) {
            Underlying number{};
            JsonCodec<Underlying>::Read(json, number, ctx);
            out = static_cast<E>(number);
            return;
        }
        if (json.is_string()) {
            if (auto value = EnumFromString<E>(json.get_ref<const std::string&>())) {
                out = *value;
                return;
            }
        }
        std::vector<std::string_view> names;
        if constexpr (NamedEnum<E>) {
            for (const auto& entry : GbEnumTable(E{})) names.push_back(entry.second);
        }
        detail::FailEnum(json, ctx, names);
    }

    static nlohmann::json Write(E value) {
        if constexpr (NamedEnum<E>) {
            for (const auto& [member, name] : GbEnumTable(value)) {
                if (member == value) return std::string(name);
            }
        }
        return JsonCodec<Underlying>::Write(static_cast<Underlying>(value));
    }
};

// Read replaces the whole vector; each element starts from a default-constructed T. Elements are read in
// place, so an element's address stays valid once the vector is in `out`.
template <class T, class A>
struct JsonCodec<std::vector<T, A>> {
    static void Read(const nlohmann::json& json, std::vector<T, A>& out, ReadContext& ctx) {
        if (!json.is_array()) ctx.Fail("expected an array");
        std::vector<T, A> items(json.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(ctx, i);
            if constexpr (std::is_same_v<T, bool>) {
                bool item = false;  // std::vector<bool> has no bool& to read into
                JsonCodec<bool>::Read(json[i], item, ctx);
                items[i] = item;
            } else {
                JsonCodec<T>::Read(json[i], items[i], ctx);
            }
        }
        out = std::move(items);
    }

    static nlohmann::json Write(const std::vector<T, A>& values) {
        nlohmann::json json = nlohmann::json::array();
        for (const auto& value : values) json.push_back(JsonCodec<T>::Write(value));
        return json;
    }
};

// Read replaces the whole map; keys are data and keep their case. Values are read in place.
template <class T, class C, class A>
struct JsonCodec<std::map<std::string, T, C, A>> {
    static void Read(const nlohmann::json& json, std::map<std::string, T, C, A>& out, ReadContext& ctx) {
        if (!json.is_object()) ctx.Fail("expected an object");
        std::map<std::string, T, C, A> items;
        for (auto it = json.begin(); it != json.end(); ++it) {
            ReadContext::Scope scope(ctx, it.key());
            JsonCodec<T>::Read(it.value(), items[it.key()], ctx);
        }
        out = std::move(items);
    }

    static nlohmann::json Write(const std::map<std::string, T, C, A>& values) {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : values) json[key] = JsonCodec<T>::Write(value);
        return json;
    }
};

// Null empties the optional; any other value is read into the held value (a default T when empty), in place.
template <class T>
struct JsonCodec<std::optional<T>> {
    static constexpr bool kReadsNull = true;

    static void Read(const nlohmann::json& json, std::optional<T>& out, ReadContext& ctx) {
        if (json.is_null()) {
            out.reset();
        } else if (out) {
            JsonCodec<T>::Read(json, *out, ctx);
        } else {
            out.emplace();
            try {
                JsonCodec<T>::Read(json, *out, ctx);
            } catch (...) {
                out.reset();
                throw;
            }
        }
    }

    static nlohmann::json Write(const std::optional<T>& value) {
        return value ? JsonCodec<T>::Write(*value) : nlohmann::json(nullptr);
    }
};

// Reflected objects: members match fields without regard to case; absent and null members keep the
// field's value; unknown members are ignored. Write names every field as declared.
template <Reflected T>
struct JsonCodec<T> {
    static void Read(const nlohmann::json& json, T& out, ReadContext& ctx) {
        if (!json.is_object()) ctx.Fail("expected an object");
        ForEachField(out, [&](std::string_view name, auto& field) { detail::ReadField(json, name, field, ctx); });
    }

    static nlohmann::json Write(const T& value) {
        nlohmann::json json = nlohmann::json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            json[std::string(name)] = JsonCodec<std::remove_cvref_t<decltype(field)>>::Write(field);
        });
        return json;
    }
};

}  // namespace gb::engine::serial
