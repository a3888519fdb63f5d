#pragma once
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace gb::arena {

// Marks the root of an arena template and names the arena. Level configurations refer to an
// arena by this id, which is also the template's name under Levels/Generated.
class PrefabArea : public engine::scene::Behaviour {
public:
    std::string areaId = "Area_";

    template <class V>
    static void Reflect(V& v) {
        v("areaId", &PrefabArea::areaId);
    }

    // The area id a template's root declares, read without building the template; nothing when
    // its root has no PrefabArea. Throws FormatError when the component's data is malformed.
    static std::optional<std::string> AreaIdOf(const engine::scene::Template& source);
};

}  // namespace gb::arena
