#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiPlacement.h"

namespace gb::engine::ui {

// The layout rectangle of a UI element, relative to its parent's rectangle (the canvas for a
// top-level element). Anchors are normalised points of the parent rectangle; when both anchors
// coincide the element has a fixed size (sizeDelta), when they differ it stretches with the
// parent and sizeDelta is added to the anchored span. The pivot (normalised, in the element's own
// rectangle) sits at the anchor reference point plus anchoredPosition. The object's Transform adds
// on top: its local X/Y offset the pivot (what move tweens and faders animate), its Z rotation
// turns and its X/Y scale scales the element around the pivot. All lengths are canvas units.
class RectTransform : public scene::Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    // Computed now from this element up to its canvas.
    UiPlacement Placement() const;
    // The element's current size in canvas units (its rectangle, before scale).
    glm::vec2 Size() const { return Placement().size; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    template <class V>
    static void Reflect(V& v) {
        v("anchorMin", &RectTransform::anchorMin);
        v("anchorMax", &RectTransform::anchorMax);
        v("pivot", &RectTransform::pivot);
        v("anchoredPosition", &RectTransform::anchoredPosition);
        v("sizeDelta", &RectTransform::sizeDelta);
    }
};

}  // namespace gb::engine::ui
