#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/craftingroom/CraftingItem.h"
#include "game/ui/FormattedLabel.h"

namespace gb::crafting {
class ICrystalLevelProvider;
}

namespace gb::craftingroom {

// A crystal on the wheel: a ball with its animal inside on a stand, labelled with its level.
// Selected, the ball gives way to the full-size animal model, which flies to the bench and back;
// a crystal the player does not own is shown locked (padlock, dark ball, black stand) and cannot
// be tapped.
class CraftingCrystalView : public CraftingItem {
public:
    engine::scene::Ref<engine::scene::GameObject> unavailableImage;
    engine::scene::Ref<engine::physics::Collider> col;
    engine::scene::Ref<ui::FormattedLabel> levelLabel;
    engine::scene::Ref<engine::render::MeshRenderer> crystalImage;
    glm::vec4 deselectedColor{0.25f, 0.25f, 0.3f, 1};
    engine::scene::Ref<engine::scene::GameObject> animalModel;
    engine::scene::Ref<engine::scene::GameObject> ballModel;
    engine::render::Material standBlackMaterial;
    engine::scene::Ref<engine::render::MeshRenderer> standRenderer;
    float movementDuration = 0.5f;
    engine::tween::Ease movementEase = engine::tween::Ease::InOutQuad;

    template <class V>
    static void Reflect(V& v) {
        CraftingItem::Reflect(v);
        v("unavailableImage", &CraftingCrystalView::unavailableImage);
        v("col", &CraftingCrystalView::col);
        v("levelLabel", &CraftingCrystalView::levelLabel);
        v("crystalImage", &CraftingCrystalView::crystalImage);
        v("deselectedColor", &CraftingCrystalView::deselectedColor);
        v("animalModel", &CraftingCrystalView::animalModel);
        v("ballModel", &CraftingCrystalView::ballModel);
        v("standBlackMaterial", &CraftingCrystalView::standBlackMaterial);
        v("standRenderer", &CraftingCrystalView::standRenderer);
        v("movementDuration", &CraftingCrystalView::movementDuration);
        v("movementEase", &CraftingCrystalView::movementEase);
    }

    bool IsLocked() const override { return isLocked_; }
    void SetIsLocked(bool locked) override { isLocked_ = locked; }
    void SetLock(bool locked) { isLocked_ = locked; }
    // Not owned: locked for good.
    bool IsUnavailable() const { return isUnavailable_; }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    // Shows the level label and frees an owned crystal for taps.
    void Start() override;
    void OnDestroy() override;

    // The animal flies to `point` and settles there; locked while it moves.
    engine::tween::Tween MoveTo(engine::scene::Transform& point);
    engine::tween::Tween MoveToSpawnPoint() { return MoveTo(transform()); }
    engine::tween::Tween ChangeToAnimal();
    engine::tween::Tween ChangeToCrystal();
    void Hide();
    // Spent by crafting: the animal is gone and the crystal cannot be tapped again.
    void Disable();

private:
    void ShowLevel();

    crafting::ICrystalLevelProvider* crystalLevelProvider_ = nullptr;
    bool isLocked_ = true;
    bool isUnavailable_ = false;
    glm::quat startAnimalRotation_{1, 0, 0, 0};
};

}  // namespace gb::craftingroom
