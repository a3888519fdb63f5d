/*
 * Holds the codecs for scalars, strings, raw JSON and glm types, and the integer and enumeration
 * helpers that the templates in the header call. Each Read checks the JSON type first and reports
 * a mismatch through ctx.Fail, which does not return, so the code after it can rely on the check.
 * Floats are read by way of double, and the glm types are read and written component by component
 * with the float codec, so range checks and number spelling are the same everywhere.
 */
#include "engine/serial/JsonCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "engine/core/Format.h"

namespace gb::engine::serial {
namespace {

using nlohmann::json;

// A scalar as the input spelled it, for messages; never throws on bad UTF-8.
std::string Shown(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Callers put no return after this call; coming back would let the number that was just refused be
// cast.
template <class Int>
[[noreturn]] void FailRange(const json& value, ReadContext& ctx, Int min, Int max) {
    ctx.Fail(Format("expected an integer from {0} to {1}, not {2}", min, max, Shown(value)));
}

// An integral float such as 3.0; anything else is not an integer.
double IntegralFloat(const json& value, ReadContext& ctx) {
    // Any size passes here, even 1e300, so callers must check the range before casting. The finite
    // test is needed because trunc(infinity) equals infinity.
    double number = value.get<double>();
    if (!std::isfinite(number) || std::trunc(number) != number) ctx.Fail("expected an integer");
    return number;
}

// The order is the array order as well: index i of [x, y, z, w] is the component named here, and
// shorter vectors use the first names.
constexpr std::array<std::string_view, 4> kComponentNames = {"x", "y", "z", "w"};

// Reads [x, y, ...] of exactly components.size() numbers, or an object naming some of the components.
void ReadComponents(const json& value, std::span<float> components, ReadContext& ctx) {
    // Only the exact count is accepted; an array of another size falls through to the message at
    // the end. A null item is an error here, while a null member in the object form keeps the
    // component.
    if (value.is_array() && value.size() == components.size()) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            ReadContext::Scope scope(ctx, i);
            JsonCodec<float>::Read(value[i], components[i], ctx);
        }
        return;
    }
    if (value.is_object()) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            // Components not named stay untouched, so the caller must fill the span with the
            // current values first: {"y": 5} read over (1, 2, 3) gives (1, 5, 3).
            detail::ReadField(value, kComponentNames[i], components[i], ctx);
        }
        return;
    }
    std::string names(kComponentNames[0]);
    for (std::size_t i = 1; i < components.size(); ++i) names += ", " + std::string(kComponentNames[i]);
    ctx.Fail(Format("expected an array of {0} numbers or an object with {1}", components.size(), names));
}

// Works on a copy of the components, so `out` is unchanged if one of them fails.
template <glm::length_t L>
void ReadVector(const json& value, glm::vec<L, float, glm::defaultp>& out, ReadContext& ctx) {
    std::array<float, L> components;
    for (glm::length_t i = 0; i < L; ++i) components[i] = out[i];
    ReadComponents(value, components, ctx);
    for (glm::length_t i = 0; i < L; ++i) out[i] = components[i];
}

template <glm::length_t L>
json WriteVector(const glm::vec<L, float, glm::defaultp>& value) {
    json array = json::array();
    for (glm::length_t i = 0; i < L; ++i) array.push_back(JsonCodec<float>::Write(value[i]));
    return array;
}

}  // namespace

std::int64_t detail::ReadSigned(const json& value, ReadContext& ctx, std::int64_t min, std::int64_t max) {
    // Must be tested first, because is_number_integer is true for unsigned numbers too.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        // A negative max has to be caught before the cast: -1 would become 18446744073709551615
        // and admit every number.
        if (max < 0 || number > static_cast<std::uint64_t>(max)) FailRange(value, ctx, min, max);
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < min || number > max) FailRange(value, ctx, min, max);
        return number;
    }
    if (!value.is_number_float()) ctx.Fail("expected an integer");
    double number = IntegralFloat(value, ctx);
    // The cast below is undefined outside int64. As a double, INT64_MAX rounds up to 2^63, so the
    // upper bound is exclusive; -2^63 is exact and allowed. The caller's narrower range is checked
    // after the cast: 300.0 for an int8 passes here and fails there.
    if (number < -0x1p63 || number >= 0x1p63) FailRange(value, ctx, min, max);
    auto integer = static_cast<std::int64_t>(number);
    if (integer < min || integer > max) FailRange(value, ctx, min, max);
    return integer;
}

std::uint64_t detail::ReadUnsigned(const json& value, ReadContext& ctx, std::uint64_t max) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > max) FailRange(value, ctx, std::uint64_t{0}, max);
        return number;
    }
    // A signed JSON integer is negative: nonnegative ones parse as unsigned.
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        // The sign comes first, since -1 cast to uint64 is the largest value and would pass for a
        // 64-bit field.
        if (number < 0 || static_cast<std::uint64_t>(number) > max) FailRange(value, ctx, std::uint64_t{0}, max);
        return static_cast<std::uint64_t>(number);
    }
    if (!value.is_number_float()) ctx.Fail("expected an integer");
    double number = IntegralFloat(value, ctx);
    // The upper bound is exclusive because 2^64 is the first double that does not fit.
    if (number < 0 || number >= 0x1p64) FailRange(value, ctx, std::uint64_t{0}, max);
    auto integer = static_cast<std::uint64_t>(number);
    if (integer > max) FailRange(value, ctx, std::uint64_t{0}, max);
    return integer;
}

// With the names Red and Green the text is "expected Red, Green or a number"; without names it is
// "expected an integer". Only a string is quoted back, as a probable misspelling.
void detail::FailEnum(const json& value, ReadContext& ctx, const std::vector<std::string_view>& names) {
    std::string expected;
    if (names.empty()) {
        expected = "an integer";
    } else {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) expected += ", ";
            expected += names[i];
        }
        expected += " or a number";
    }
    if (value.is_string()) expected += ", not " + Shown(value);
    ctx.Fail("expected " + expected);
}

void JsonCodec<bool>::Read(const json& value, bool& out, ReadContext& ctx) {
    if (!value.is_boolean()) ctx.Fail("expected a boolean");
    out = value.get<bool>();
}

json JsonCodec<bool>::Write(bool value) { return value; }

void JsonCodec<float>::Read(const json& value, float& out, ReadContext& ctx) {
    double number = 0;
    JsonCodec<double>::Read(value, number, ctx);
    // The smallest magnitude that rounds to infinity as a float.
    if (std::abs(number) >= 0x1.ffffffp+127) {
        ctx.Fail("expected a number within the range of float, not " + Shown(value));
    }
    out = static_cast<float>(number);
}

json JsonCodec<float>::Write(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    auto parsed = std::from_chars(text, written.ptr, shortest);
    // Reading the float's shortest text as a double gives the double nearest that decimal, so 0.1f
    // is written as 0.1. It is used only if it converts back to the same float; NaN never compares
    // equal and takes the plain cast below.
    if (written.ec == std::errc() && parsed.ec == std::errc() && static_cast<float>(shortest) == value) {
        return shortest;
    }
    return static_cast<double>(value);
}

void JsonCodec<double>::Read(const json& value, double& out, ReadContext& ctx) {
    if (!value.is_number()) ctx.Fail("expected a number");
    // Integers are accepted too, but beyond 2^53 they may be rounded: 9007199254740993 becomes
    // 9007199254740992.
    out = value.get<double>();
}

json JsonCodec<double>::Write(double value) { return value; }

void JsonCodec<std::string>::Read(const json& value, std::string& out, ReadContext& ctx) {
    if (!value.is_string()) ctx.Fail("expected a string");
    out = value.get_ref<const std::string&>();
}

json JsonCodec<std::string>::Write(const std::string& value) { return value; }

void JsonCodec<json>::Read(const json& value, json& out, ReadContext&) { out = value; }

json JsonCodec<json>::Write(const json& value) { return value; }

void JsonCodec<glm::vec2>::Read(const json& value, glm::vec2& out, ReadContext& ctx) { ReadVector(value, out, ctx); }
json JsonCodec<glm::vec2>::Write(const glm::vec2& value) { return WriteVector(value); }

void JsonCodec<glm::vec3>::Read(const json& value, glm::vec3& out, ReadContext& ctx) { ReadVector(value, out, ctx); }
json JsonCodec<glm::vec3>::Write(const glm::vec3& value) { return WriteVector(value); }

void JsonCodec<glm::vec4>::Read(const json& value, glm::vec4& out, ReadContext& ctx) { ReadVector(value, out, ctx); }
json JsonCodec<glm::vec4>::Write(const glm::vec4& value) { return WriteVector(value); }

void JsonCodec<glm::quat>::Read(const json& value, glm::quat& out, ReadContext& ctx) {
    // Copied by name, because glm's quaternion constructor takes w first while the JSON order puts
    // it last.
    std::array<float, 4> components = {out.x, out.y, out.z, out.w};
    ReadComponents(value, components, ctx);
    out.x = components[0];
    out.y = components[1];
    out.z = components[2];
    out.w = components[3];
}

json JsonCodec<glm::quat>::Write(const glm::quat& value) {
    return json::array({JsonCodec<float>::Write(value.x), JsonCodec<float>::Write(value.y),
                        JsonCodec<float>::Write(value.z), JsonCodec<float>::Write(value.w)});
}

}  // namespace gb::engine::serial
