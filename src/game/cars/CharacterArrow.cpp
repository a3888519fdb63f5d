/*
 * Swings an arrow toward its car's look direction and hides it when the car dies. Start finds the
 * car view among the parents, takes its look direction without smoothing and subscribes to the
 * death event; LateUpdate then blends `target` a step further each frame. OnDestroy ends the
 * subscription if the entity still exists.
 */
#include "game/cars/CharacterArrow.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars {
namespace {

// Spherical interpolation between two directions; falls back to a straight blend when they
// are (nearly) parallel or opposite, where the arc is undefined.
glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float t) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-6f) return glm::mix(from, to, t);
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    const float cosine = glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (std::sin(angle) < 1e-4f) return glm::mix(from, to, t);
    // Length is blended apart from direction: lengths 1 and 3 at t = 0.5 give 2.
    const float length = glm::mix(glm::length(from), glm::length(to), t);
    const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    const glm::vec3 direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
    return glm::normalize(direction) * length;
}

}  // namespace

void CharacterArrow::Start() {
    characterView_ = gameObject().GetComponentInParent<CharacterView>();
    auto* view = characterView_.get();
    if (!view) return;
    target = view->CharacterMovement().LookDirection();
    // The callback holds a Ref instead of `this`, so it can test whether the arrow still exists.
    engine::scene::Ref<engine::scene::GameObject> arrow(&gameObject());
    entity_ = &view->Entity();
    deathToken_ = view->Entity().OnDeath().Subscribe([arrow](const combat::Hit&) {
        if (auto* object = arrow.get()) object->SetActive(false);
    });
    // A car already dead at this point has had its death event, so the callback alone would not
    // hide the arrow.
    if (view->IsDead()) gameObject().SetActive(false);
}

void CharacterArrow::LateUpdate() {
    auto* view = characterView_.get();
    if (!view) return;
    // The ratio applies per frame: at 0.2, a gap of 90 degrees shrinks to 72, then to 57.6.
    target = Slerp(target, view->CharacterMovement().LookDirection(), lerpRatio);
    glm::vec3 flat{target.x, 0, target.z};
    // Height is dropped to keep the arrow level; a direction that is nearly vertical leaves
    // nothing to aim at, so the old rotation stays.
    if (glm::dot(flat, flat) > 1e-8f) transform().LookAt(transform().position() + flat);
}

void CharacterArrow::OnDestroy() {
    if (auto* entity = entity_.get(); entity && deathToken_) entity->OnDeath().Unsubscribe(deathToken_);
    deathToken_ = 0;
}

}  // namespace gb::cars
