#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace gb::engine::scene {
class World;
}

namespace gb::engine::ui {

// The root of a screen-space UI: it covers the whole screen, its units are those of the scaler's
// reference resolution, and its children are laid out inside it. Canvases draw in ascending
// sortingOrder (equal orders in the order they were enabled) and are hit-tested the other way.
// A canvas below another canvas is an ordinary element of the outer one.
class Canvas : public scene::Behaviour {
public:
    CanvasScaler scaler;
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas rectangle in canvas units: the screen divided by the scale factor.
    glm::vec2 Size() const;
    // The screen, in pixels, of the engine that runs `world`.
    static glm::vec2 ScreenSize(const scene::World& world);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    static void Reflect(V& v) {
        v("scaler", &Canvas::scaler);
        v("sortingOrder", &Canvas::sortingOrder);
    }
};

}  // namespace gb::engine::ui
