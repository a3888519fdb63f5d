/*
 * Switches one crystal between its ball and its animal and decides when it may be tapped. Two
 * flags carry the state: isLocked_ comes and goes with each flight, while isUnavailable_ is set by
 * Hide, is not cleared in this class, and keeps Start and a landing from unlocking. Awake has to
 * run before MoveTo, which turns the animal back to the rotation saved there.
 */
#include "game/craftingroom/CraftingCrystalView.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/crafting/ICrystalLevelProvider.h"
#include "game/craftingroom/RoomWorld.h"

namespace gb::craftingroom {
using engine::tween::Ease;
using engine::tween::Tweens;

namespace {
constexpr float kChangeTime = 0.3f;
}

void CraftingCrystalView::Inject(engine::di::Injector& in) {
    in(crystalLevelProvider_);
}

void CraftingCrystalView::Awake() {
    if (animalModel) {
        animalModel->transform().SetLocalScale(glm::vec3(0));
        startAnimalRotation_ = animalModel->transform().localRotation();
    }
    if (unavailableImage) unavailableImage->SetActive(false);
}

void CraftingCrystalView::Start() {
    ShowLevel();
    // Hide may already have run by now; the test keeps such a crystal locked.
    if (!isUnavailable_) isLocked_ = false;
}

void CraftingCrystalView::ShowLevel() {
    if (!levelLabel) return;
    // The level the player plays with the crystal once it is won: the one after the granting level.
    try {
        // A crystal granted by level 4 is labelled with 5.
        levelLabel->SetString(std::to_string(crystalLevelProvider_->GetLevelFor(CrystalId) + 1));
    } catch (const InvalidOperationError&) {
        // No level grants it: nothing to show, and it stays a crystal the player may own and tap.
        levelLabel->gameObject().SetActive(false);
    }
}

void CraftingCrystalView::OnDestroy() {
    // The animal may sit under the bench, outside this crystal's tree.
    if (animalModel && !animalModel->transform().IsChildOf(transform())) DestroyRoomObject(*animalModel);
}

engine::tween::Tween CraftingCrystalView::MoveTo(engine::scene::Transform& point) {
    if (!animalModel) return {};
    auto& animal = animalModel->transform();
    // Keeping the world pose makes the flight begin where the animal is seen now; local zero is
    // then the point itself.
    animal.SetParent(&point, true);
    isLocked_ = true;
    // Stops an earlier flight from pulling against this one. It also stops a scaling still running
    // on the animal, so ChangeToAnimal belongs after MoveTo.
    Tweens::Kill(&animal);
    const glm::vec3 euler = engine::scene::Transform::ToEuler(startAnimalRotation_);
    Tweens::LocalRotate(animal, euler, movementDuration).SetEase(movementEase);
    // Only the move is returned, but the rotation has the same duration, so waiting for one covers
    // both.
    return Tweens::LocalMove(animal, glm::vec3(0), movementDuration)
        .SetEase(movementEase)
        .OnComplete([self = engine::scene::Ref<CraftingCrystalView>(this)] {
            if (self && !self->isUnavailable_) self->isLocked_ = false;
        });
}

engine::tween::Tween CraftingCrystalView::ChangeToAnimal() {
    // The ball vanishes at once while the animal grows; on the way back, ChangeToCrystal runs both
    // scalings together and returns the ball's.
    if (ballModel) ballModel->transform().SetLocalScale(glm::vec3(0));
    if (!animalModel) return {};
    return Tweens::Scale(animalModel->transform(), 1, kChangeTime).SetEase(Ease::OutQuad);
}

engine::tween::Tween CraftingCrystalView::ChangeToCrystal() {
    if (animalModel) Tweens::Scale(animalModel->transform(), 0, kChangeTime).SetEase(Ease::OutQuad);
    if (!ballModel) return {};
    return Tweens::Scale(ballModel->transform(), 1, kChangeTime).SetEase(Ease::OutQuad);
}

void CraftingCrystalView::Hide() {
    isUnavailable_ = true;
    isLocked_ = true;
    if (col) col->SetEnabled(false);
    if (unavailableImage) unavailableImage->SetActive(true);
    if (crystalImage) crystalImage->material.color = deselectedColor;
    if (standRenderer) standRenderer->material = standBlackMaterial;
}

void CraftingCrystalView::Disable() {
    if (!animalModel) return;
    animalModel->SetActive(false);
    // Craft waits for the flight before calling this. As isUnavailable_ stays unset here, a
    // landing after this point would unlock the spent crystal.
    isLocked_ = true;
    if (col) col->SetEnabled(false);
}

}  // namespace gb::craftingroom
