#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace gb::ui {

// Keeps a HUD element over a point above a world object (a health bar over its car), placed
// after every object has moved; it is moved off screen while the point is behind the camera.
class WorldAnchoredElement : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> target;
    glm::vec3 offset{0, 2.2f, 0};

    void LateUpdate() override;

    template <class V>
    static void Reflect(V& v) {
        v("offset", &WorldAnchoredElement::offset);
    }
};

}  // namespace gb::ui
