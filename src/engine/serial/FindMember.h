#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace gb::engine::serial {

// The member of a JSON object whose name equals `name` without regard to (ASCII) case, or nullptr when
// there is none or `object` is not an object. A member spelled exactly like `name` wins over one that
// differs only by case; among several that differ only by case the first in key order wins.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);

}  // namespace gb::engine::serial
