#include "game/saves/SaveDocument.h"

#include "engine/core/Error.h"

namespace gb::saves {

nlohmann::json* SaveDocument::Find(std::string_view name) {
    for (auto& [member, value] : members)
        if (member == name) return &value;
    return nullptr;
}

const nlohmann::json* SaveDocument::Find(std::string_view name) const {
    return const_cast<SaveDocument*>(this)->Find(name);
}

SaveDocument SaveDocument::FromJsonObject(nlohmann::json object) {
    if (!object.is_object()) throw FormatError("A save document must be a JSON object");
    SaveDocument document;
    for (auto it = object.begin(); it != object.end(); ++it) document.members.emplace_back(it.key(), std::move(*it));
    return document;
}

std::string SaveDocument::ToJsonText(int indent) const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members) object[name] = nlohmann::ordered_json(value);
    return object.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace gb::saves
