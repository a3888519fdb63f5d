#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace gb::craftingroom {

// Something that sits on the crafting bench: a crystal or a weapon part, by id.
class CraftingItem : public engine::scene::Behaviour {
public:
    std::string CrystalId;

    template <class V>
    static void Reflect(V& v) {
        v("CrystalId", &CraftingItem::CrystalId);
    }

    // True while the item moves or cannot be used.
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool locked) = 0;
};

}  // namespace gb::craftingroom
