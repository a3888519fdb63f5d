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

// A damage number: "-12" over the hit car, fading in, flying off at a random angle, then fading
// and shrinking away. It is a HUD element placed over the car's point on the screen every frame,
// and it plays its flight there too, on game time (eased OutQuad): a number shown on every hit
// makes nothing on the heap.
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

    // Raised when a flight ends.
    tools::Event<> OnComplete;

    // Shows `damage` at `position` (world), following `parent` when it moves after the car; a
    // flight under way stops.
    void Reinitialize(engine::scene::Transform* parent, glm::vec3 position, std::int32_t damage);
    // Starts the flight: fadeTime in, flyTime off, fadeTime out while shrinking to endSize.
    void Fly();
    bool IsFlying() const;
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
    void Advance(float seconds);

    engine::scene::Ref<engine::scene::GameObject> follow_;
    glm::vec3 worldPoint_{0};  // fixed, or relative to follow_
    bool flying_ = false;
    double flown_ = 0;                      // seconds since the flight started
    glm::vec3 flightStart_{0}, flight_{0};  // local position, and the way it flies from there
    glm::vec3 startScale_{1};
    float startAlpha_ = 0;
};

}  // namespace gb::ui
