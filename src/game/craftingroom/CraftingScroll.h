#pragma once
#include <optional>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/input/DragInfo.h"
#include "game/tools/Event.h"

namespace gb::crafting {
class ILastCrystalProvider;
}
namespace gb::input {
class IInputProvider;
}
namespace gb::levels {
class ILevelProvider;
}

namespace gb::craftingroom {

class CraftingCrystalView;

// The crystal wheel. A fixed number of slots at fixed angles shows a window of the crystals,
// which run through the slots as the wheel turns under the finger; on release it settles on a
// slot boundary. It opens turned to the last crystal, and turns from the second level on only.
class CraftingScroll : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> scrollRoot;
    // The room's camera, through which drags are aimed at the wheel.
    engine::scene::Ref<engine::render::Camera> sceneCamera;
    float scrollCrystalDistance = 3;
    std::int32_t showCrystalsAmount = 8;
    float dragMultiplier = 1;
    float scrollLerRatio = 10;
    float stabilizeTime = 0.3f;
    float angleInBetween = 19;
    engine::physics::LayerMask hitMask;
    // How far from the camera a drag must meet the wheel's surface.
    float dragHitDistance = 10;

    template <class V>
    static void Reflect(V& v) {
        v("scrollRoot", &CraftingScroll::scrollRoot);
        v("sceneCamera", &CraftingScroll::sceneCamera);
        v("scrollCrystalDistance", &CraftingScroll::scrollCrystalDistance);
        v("showCrystalsAmount", &CraftingScroll::showCrystalsAmount);
        v("dragMultiplier", &CraftingScroll::dragMultiplier);
        v("scrollLerRatio", &CraftingScroll::scrollLerRatio);
        v("stabilizeTime", &CraftingScroll::stabilizeTime);
        v("angleInBetween", &CraftingScroll::angleInBetween);
        v("hitMask", &CraftingScroll::hitMask);
        v("dragHitDistance", &CraftingScroll::dragHitDistance);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    // Takes the crystals in creation order; the wheel holds the first, then the rest backwards.
    void Initialize(const std::vector<CraftingCrystalView*>& crystals);

    float CurrentRotation() const { return currentRotation_; }
    float TargetRotation() const { return targetRotation_; }
    bool IsDragging() const { return static_cast<bool>(movement_); }
    const std::vector<engine::scene::Ref<CraftingCrystalView>>& WheelOrder() const { return crystals_; }

    // Places the crystals in the slots for the current rotation.
    void WrapItems();

private:
    void TurnToLastCrystal();
    void SetRootRotation(float degrees);
    void OnDragStart(const input::DragInfo& drag);
    void OnDrag(const input::DragInfo& drag);
    void OnDragEnd(const input::DragInfo& drag);
    engine::scene::Routine Move();

    input::IInputProvider* inputProvider_ = nullptr;
    crafting::ILastCrystalProvider* lastCrystalProvider_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;

    std::vector<engine::scene::Ref<CraftingCrystalView>> crystals_;
    float currentRotation_ = 0;
    float targetRotation_ = 0;
    float startRotation_ = 0;
    engine::scene::RoutineHandle movement_;
    std::optional<tools::Event<const input::DragInfo&>::Token> dragStartToken_, dragToken_, dragEndToken_;
};

}  // namespace gb::craftingroom
