/*
 * Compares the members of a JSON object with a type's field names before ParseJson converts it.
 * One pass asks whether any field is set, the other collects the members that no field claims.
 */
#include "game/configs/Parser.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/serial/FindMember.h"
#include "game/configs/MetaExtractor.h"

namespace gb::configs {

void Parser::CheckMembers(const nlohmann::json& object, const std::vector<std::string_view>& fields,
                          const std::string& typeName) {
    // A null counts as unset because reading it keeps the default, so `{"a": null}` is refused
    // even for a type with a field `a`. An empty field list makes this false for every object.
    const bool setsAField = std::any_of(fields.begin(), fields.end(), [&](std::string_view field) {
        const nlohmann::json* member = engine::serial::FindMember(object, field);
        return member != nullptr && !member->is_null();
    });
    std::string unknown;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        // A member matches a field when finding the field by name lands on this very member. The
        // fetchers serve values with their meta block still in them.
        const bool known = name == "$type" || name == MetaExtractor::MetaProperty ||
                           std::any_of(fields.begin(), fields.end(), [&](std::string_view field) {
                               return engine::serial::FindMember(object, field) == &it.value();
                           });
        if (!known) unknown += (unknown.empty() ? "" : ", ") + name;
    }
    // Thrown before the warning, so unknown names appear either in the error or in the log, not in
    // both.
    if (!setsAField)
        throw FormatError("The value sets none of the members of " + typeName +
                          (unknown.empty() ? std::string() : " (unknown members: " + unknown + ")"));
    if (!unknown.empty()) engine::core::Log::Warning("The value of " + typeName + " has unknown members: " + unknown);
}

}  // namespace gb::configs
