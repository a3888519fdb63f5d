/*
 * Swaps a piece of a car for its physics copy and later removes that copy. Prepare has to run
 * while the copy still hangs below its piece, because it finds an unset piece through the parent,
 * and it leaves the copy inactive. FallOff then detaches, shows and launches the copy once, and
 * from there Update counts the time until the copy has shrunk away and destroys it.
 */
#include "game/cars/CharacterPart.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/Hit.h"

namespace gb::cars {
namespace {

// A direction drawn evenly over the sphere; never zero.
glm::vec3 RandomAxis() {
    using engine::core::Random;
    // Bands of equal height on a unit sphere have equal area, so a uniform z with a uniform angle
    // favours no pole. The max keeps rounding from putting a negative number under the root.
    const float z = Random::Range(-1.f, 1.f);
    const float angle = Random::Range(0.f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace

void CharacterPart::Prepare(const engine::scene::Transform& controller) {
    if (!realPart) {
        if (auto* parent = transform().parent())
            realPart = parent->gameObject().GetComponent<engine::render::MeshRenderer>();
    }
    auto* real = realPart.get();
    auto* copy = gameObject().GetComponent<engine::render::MeshRenderer>();
    if (real && copy) {
        copy->model = real->model;
        copy->material = real->material;
        if (const auto* mesh = copy->mesh())
            if (auto* box = gameObject().GetComponent<engine::physics::BoxCollider>()) {
                box->SetSize(mesh->bounds().size);
                box->SetCenter(mesh->bounds().center);
            }
        const glm::vec3 offset = controller.InverseTransformPoint(real->bounds().center);
        center = {offset.x, offset.z};
    }
    if (auto* body = gameObject().GetComponent<engine::physics::Rigidbody>()) body->SetKinematic(true);
    gameObject().SetActive(false);
}

void CharacterPart::FallOff(const combat::Hit& hit) {
    if (fallen_) return;
    fallen_ = true;
    // Off the car first, so the copy becomes a body of its own and not a piece of the car's.
    transform().SetParent(nullptr, true);
    // Read after the detach, since keeping the world pose can change the local scale; Update
    // shrinks from this value.
    fullScale_ = transform().localScale();
    gameObject().SetActive(true);
    if (auto* real = realPart.get()) real->SetEnabled(false);
    if (auto* body = gameObject().GetComponent<engine::physics::Rigidbody>()) {
        body->SetKinematic(false);
        body->AddForceAtPosition(hit.direction * force, hit.hitPoint, engine::physics::ForceMode::VelocityChange);
        body->SetAngularVelocity(RandomAxis() * glm::radians(angularVelocity));
    }
}

void CharacterPart::Update() {
    if (!fallen_) return;
    elapsed_ += engine::app::Engine::Of(gameObject()).clock().deltaTime();
    if (elapsed_ < delay) return;
    // With delay 0.5 and time 1, the copy has 0.75 of its size at 0.75 seconds and none at 1.5. A
    // time of zero skips the division and ends the copy once the delay is over.
    const float left = time > 0 ? 1 - (elapsed_ - delay) / time : 0;
    if (left <= 0) {
        transform().SetLocalScale(glm::vec3(0));
        gameObject().world().Destroy(gameObject());
        return;
    }
    transform().SetLocalScale(fullScale_ * left);
}

}  // namespace gb::cars
