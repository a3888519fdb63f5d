#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/tools/Event.h"

namespace gb::ui {

// A damage number: "-12" over the hit car, flying off at a random angle, then fading and
// shrinking away. It is a HUD element placed over the car's point on the screen every frame.
class CarDamageView : public engine::scene::Behaviour {
public:
    float fadeTime = 0.3f;
    float flyTime = 0.5f;
    float flyDistance = 160;  // canvas units
    float flyDistanceDeviation = 0.3f;
    float endSize = 0.9f;
    engine::scene::Ref<engine::ui::Text> numberText;
    float flyAngle = 30;
    glm::vec3 offset{0, 2, 0};
    bool moveAfterCar = true;

    tools::Event<> OnComplete;

    // Shows `damage` at `position` (world), following `parent` when it moves after the car.
    void Reinitialize(engine::scene::Transform* parent, glm::vec3 position, std::int32_t damage);
    void Fly();
    void LateUpdate() override;
    void OnDisable() override;

    template <class V>
    static void Reflect(V& v) {
        v("fadeTime", &CarDamageView::fadeTime);
        v("flyTime", &CarDamageView::flyTime);
        v("flyDistance", &CarDamageView::flyDistance);
        v("flyDistanceDeviation", &CarDamageView::flyDistanceDeviation);
        v("endSize", &CarDamageView::endSize);
        v("numberText", &CarDamageView::numberText);
        v("flyAngle", &CarDamageView::flyAngle);
        v("offset", &CarDamageView::offset);
        v("moveAfterCar", &CarDamageView::moveAfterCar);
    }

private:
    engine::scene::Ref<engine::scene::GameObject> follow_;
    glm::vec3 worldPoint_{0};  // fixed, or relative to follow_
};

}  // namespace gb::ui
