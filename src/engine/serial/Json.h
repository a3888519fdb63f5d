#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serial/Clone.h"
#include "engine/serial/FindMember.h"
#include "engine/serial/JsonCodec.h"
#include "engine/serial/ReadContext.h"
#include "engine/serial/Reflect.h"

namespace gb::engine::serial {

// Arrays and objects in text from outside nest at most this deep. Writing, comparing and copying
// JSON values recurse once per level, so deeper input would overflow the stack there.
constexpr int kMaxJsonDepth = 64;

// Parses JSON text; throws FormatError "Invalid JSON: <what the parser found and where>", also for
// nesting beyond kMaxJsonDepth. Every reader of outside JSON text goes through here.
nlohmann::json ParseJson(std::string_view text);

// An object's members in written order, a repeated name kept as often as it is written.
using JsonMembers = std::vector<std::pair<std::string, nlohmann::json>>;

// The members of the JSON object in `text`, which JSON values cannot keep in order or repeated.
// Throws as ParseJson does, and FormatError "Invalid JSON: expected an object" for other values.
JsonMembers ParseJsonMembers(std::string_view text);

namespace detail {

using Commits = std::vector<std::function<void()>>;

// Reads the described fields of a non-copyable object into copies of the fields and queues their
// assignment, so that the object changes only once every field has been read.
template <Reflected T>
void ReadStaged(const nlohmann::json& json, T& out, ReadContext& ctx, Commits& commits) {
    if (!json.is_object()) ctx.Fail("expected an object");
    ForEachField(out, [&](std::string_view name, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const nlohmann::json* member = MemberToRead<Field>(json, name);
        if (member == nullptr) return;
        ReadContext::Scope scope(ctx, name);
        if constexpr (std::is_copy_constructible_v<Field>) {
            Field staged(field);
            JsonCodec<Field>::Read(*member, staged, ctx);
            commits.emplace_back([&field, staged = std::move(staged)]() mutable { field = std::move(staged); });
        } else {
            static_assert(Reflected<Field>, "A described field of a non-copyable type must be copyable or reflected");
            ReadStaged(*member, field, ctx, commits);
        }
    });
}

}  // namespace detail

// Reads `out` from `json`, all or nothing: when the JSON is bad, FormatError names the path and what was
// expected ("Cannot read 'levels[3].areaId': expected a string") and `out` keeps exactly its value.
// A copyable T is read into a copy that then replaces `out`. A non-copyable reflected T has its described
// fields read into copies (non-copyable reflected fields recursively), which replace the fields once all
// reads succeeded; its undescribed members are left alone.
// Since reading works on copies, a codec must not keep the address of the value it reads; a loader that
// needs such addresses (references resolved after the read) reads its final object with JsonCodec<T>::Read,
// which is not all or nothing.
template <class T>
void FromJson(const nlohmann::json& json, T& out, ReadContext& ctx) {
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
        T staged(out);
        JsonCodec<T>::Read(json, staged, ctx);
        out = std::move(staged);
    } else {
        static_assert(Reflected<T>, "FromJson reads non-copyable types only when they are reflected");
        detail::Commits commits;
        detail::ReadStaged(json, out, ctx, commits);
        for (auto& commit : commits) commit();
    }
}

template <class T>
void FromJson(const nlohmann::json& json, T& out) {
    ReadContext ctx;
    FromJson(json, out, ctx);
}

// A new T read from `json`; what the JSON leaves out keeps T's defaults.
template <class T>
T FromJson(const nlohmann::json& json) {
    T out{};
    ReadContext ctx;
    JsonCodec<T>::Read(json, out, ctx);
    return out;
}

// The JSON for `value`; a reflected object names every described field as declared.
template <class T>
nlohmann::json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

}  // namespace gb::engine::serial
