#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::combat {
class Entity;
struct Hit;
}  // namespace gb::combat

namespace gb::cars {

class CharacterView;

// The arrow under a car that shows where it is steering: it swings smoothly toward the car's
// look direction and disappears when the car dies.
class CharacterArrow : public engine::scene::Behaviour {
public:
    float lerpRatio = 0.2f;
    glm::vec3 target{0, 0, 1};

    template <class V>
    static void Reflect(V& v) {
        v("lerpRatio", &CharacterArrow::lerpRatio);
    }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::scene::Ref<CharacterView> characterView_;
    engine::scene::Ref<combat::Entity> entity_;
    tools::Event<const combat::Hit&>::Token deathToken_ = 0;
};

}  // namespace gb::cars
