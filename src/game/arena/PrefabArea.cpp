/*
 * Scans the component list of a template's root for a PrefabArea entry and reads the id that entry
 * declares.
 */
#include "game/arena/PrefabArea.h"

#include "engine/core/TypeName.h"
#include "engine/serial/Json.h"

namespace gb::arena {
using engine::serial::FindMember;

std::optional<std::string> PrefabArea::AreaIdOf(const engine::scene::Template& source) {
    const nlohmann::json* components = FindMember(source.root, "components");
    // A root without a component array counts as having no PrefabArea, not as malformed data.
    if (!components || !components->is_array()) return std::nullopt;
    for (const nlohmann::json& component : *components) {
        const nlohmann::json* type = FindMember(component, "type");
        // Entries without a type are skipped, and the first match decides: later PrefabArea
        // entries are not looked at.
        if (!type || *type != TypeName<PrefabArea>()) continue;
        // Fields sit next to "type", or inside "fields", as the template builder reads them.
        const nlohmann::json* fields = FindMember(component, "fields");
        // Reading into a temporary object reuses PrefabArea's own Reflect, so the field name is
        // not repeated here.
        PrefabArea probe;
        engine::serial::FromJson(fields ? *fields : component, probe);
        return probe.areaId;
    }
    return std::nullopt;
}

}  // namespace gb::arena
