#pragma once
#include "engine/scene/Component.h"

namespace gb::engine::ui {

// Settings for a whole subtree: its opacity (multiplied into every graphic below), whether its
// controls take input, and whether it is seen by hit testing at all. Nested groups combine
// (alpha multiplies, the flags must all be true) unless a group ignores its parents.
class CanvasGroup : public scene::Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V>
    static void Reflect(V& v) {
        v("alpha", &CanvasGroup::alpha);
        v("interactable", &CanvasGroup::interactable);
        v("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        v("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

}  // namespace gb::engine::ui
