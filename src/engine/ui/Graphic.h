#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Behaviour.h"

namespace gb::engine::ui {

// Something a canvas draws over its rectangle: an image or a text. A disabled graphic is neither
// drawn nor hit. Colours are linear RGBA in 0..1.
class Graphic : public scene::Behaviour {
public:
    glm::vec4 color{1, 1, 1, 1};
    // Seen by hit testing (a click on it goes to the nearest handler above it).
    bool raycastTarget = true;
    // Multiplied into `color` by the control that owns this graphic (a button's pressed and
    // disabled tints); not saved.
    glm::vec4 tint{1, 1, 1, 1};

    // The colour to draw with under canvas groups of opacity `groupAlpha`.
    glm::vec4 DrawColor(float groupAlpha) const {
        glm::vec4 c = color * tint;
        c.a *= groupAlpha;
        return c;
    }
    // Whether a hit-test point in the element's local units (relative to its pivot, inside its
    // rectangle) touches the graphic; a shape narrower than its rectangle overrides it.
    virtual bool HitsLocal(glm::vec2 local, glm::vec2 size, glm::vec2 pivot) const;

    template <class V>
    static void Reflect(V& v) {
        v("color", &Graphic::color);
        v("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace gb::engine::ui
