/*
 * Makes wheels steer about their visible centres. Awake swaps each wheel in the list for a new
 * pivot around it, so Update, which writes to the list's entries, turns pivots and leaves the
 * wheels' own rotation alone.
 */
#include "game/cars/CharacterWheels.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars {

void CharacterWheels::Awake() {
    auto& world = gameObject().world();
    for (auto& wheel : wheels) {
        auto* mesh = wheel.get();
        if (!mesh) continue;
        engine::scene::Transform& meshTransform = mesh->transform();
        engine::scene::Transform* holder = meshTransform.parent();
        auto* renderer = mesh->GetComponent<engine::render::MeshRenderer>();
        // The bounds give the centre in world space, hence the conversion to the holder's frame
        // below; without a renderer the wheel's origin has to do.
        const glm::vec3 centre = renderer ? renderer->bounds().center : meshTransform.position();
        engine::scene::GameObject& pivot = world.CreateGameObject("Wheel", &mesh->scene());
        pivot.SetLayer(mesh->layer());
        pivot.transform().SetParent(holder, false);
        pivot.transform().SetLocalPosition(holder ? holder->InverseTransformPoint(centre) : centre);
        pivot.transform().SetSiblingIndex(meshTransform.GetSiblingIndex());
        // Keeps the world pose, so the wheel does not jump when it moves under the pivot.
        meshTransform.SetParent(&pivot.transform(), true);
        wheel = engine::scene::Ref<engine::scene::GameObject>(&pivot);
    }
}

void CharacterWheels::Start() {
    if (!characterMovement) characterMovement = gameObject().GetComponentInParent<movement::CharacterMovement>();
}

void CharacterWheels::Update() {
    auto* drive = characterMovement.get();
    if (!drive) return;
    // With maxAngle 45, a coefficient of 0 gives -45 degrees, 0.5 gives 0 and 1 gives 45.
    const float yaw = (drive->TargetLeanCoef01() - 0.5f) * maxAngle * 2;
    for (auto& wheel : wheels)
        if (auto* pivot = wheel.get()) pivot->transform().SetLocalEulerAngles({0, yaw, 0});
}

}  // namespace gb::cars
