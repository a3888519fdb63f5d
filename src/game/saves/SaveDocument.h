#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/serial/Bson.h"

namespace gb::saves {

// The save document as stored: its top-level members in order ("header", then one per block).
// A list rather than a JSON object, so that order survives and a repeated member (a damaged or
// hand-made file) can be noticed.
struct SaveDocument {
    engine::serial::Bson::Members members;

    // The first member with exactly this name, or nullptr.
    nlohmann::json* Find(std::string_view name);
    const nlohmann::json* Find(std::string_view name) const;

    // The members of JSON text holding one object, in written order and repeats kept, as the
    // binary form keeps them; throws FormatError for bad text and for any other JSON value.
    static SaveDocument FromJsonText(std::string_view text);
    // The document as JSON text, members in order.
    std::string ToJsonText(int indent = -1) const;
};

}  // namespace gb::saves
