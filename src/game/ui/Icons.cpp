/*
 * Keeps the icon sets in one map keyed by type and reads the fallback icon from the DefaultIcons
 * set.
 */
#include "game/ui/Icons.h"

#include "game/ui/DefaultIcons.h"

namespace gb::ui {

std::unordered_map<std::type_index, std::shared_ptr<void>>& Icons::Sets() {
    // Created on the first call, whether that comes from Register or Get.
    static std::unordered_map<std::type_index, std::shared_ptr<void>> sets;
    return sets;
}

std::string Icons::NullImage() {
    const DefaultIcons* defaults = Get<DefaultIcons>();
    return defaults ? defaults->nullIcon : std::string();
}

}  // namespace gb::ui
