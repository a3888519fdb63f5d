/*
 * Looks a member up in two passes, an exact lookup first and then a walk over the keys that
 * ignores case.
 */
#include "engine/serial/FindMember.h"

namespace gb::engine::serial {
namespace {

// Changes only A to Z, whatever the locale, so bytes of multi-byte UTF-8 characters are compared
// unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace

const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

}  // namespace gb::engine::serial
