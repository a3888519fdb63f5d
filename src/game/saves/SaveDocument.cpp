/*
 * Looks up members of a save document and turns the document into JSON text and back.
 */
#include "game/saves/SaveDocument.h"

#include "engine/serial/Json.h"

namespace gb::saves {

nlohmann::json* SaveDocument::Find(std::string_view name) {
    for (auto& [member, value] : members)
        if (member == name) return &value;
    return nullptr;
}

const nlohmann::json* SaveDocument::Find(std::string_view name) const {
    // The non-const overload changes nothing itself, and the pointer becomes const again on
    // return.
    return const_cast<SaveDocument*>(this)->Find(name);
}

SaveDocument SaveDocument::FromJsonText(std::string_view text) {
    return SaveDocument{engine::serial::ParseJsonMembers(text)};
}

std::string SaveDocument::ToJsonText(int indent) const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Assigning by name merges repeats into the first place with the last value: a=1, b=2, a=3
    // comes out as a=3, b=2.
    for (const auto& [name, value] : members) object[name] = nlohmann::ordered_json(value);
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return object.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace gb::saves
