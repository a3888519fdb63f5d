#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/serial/JsonCodec.h"

namespace gb::engine::render {

// A value picked uniformly between two bounds each time it is used; data writes a
// constant as a number (2.5) and a range as a pair ([1, 4]).
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}

    float Pick(core::RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

}  // namespace gb::engine::render

namespace gb::engine::serial {

template <>
struct JsonCodec<render::FloatRange> {
    static void Read(const nlohmann::json& json, render::FloatRange& out, ReadContext& ctx) {
        if (json.is_number()) {
            JsonCodec<float>::Read(json, out.min, ctx);
            out.max = out.min;
            return;
        }
        if (!json.is_array() || json.size() != 2) ctx.Fail("expected a number or a [min, max] pair");
        JsonCodec<float>::Read(json[0], out.min, ctx);
        JsonCodec<float>::Read(json[1], out.max, ctx);
        if (out.max < out.min) ctx.Fail("the maximum is below the minimum");
    }
    static nlohmann::json Write(const render::FloatRange& value) {
        if (value.min == value.max) return JsonCodec<float>::Write(value.min);
        return nlohmann::json::array({JsonCodec<float>::Write(value.min), JsonCodec<float>::Write(value.max)});
    }
};

}  // namespace gb::engine::serial
