#pragma once
#include <cstdint>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class Container;
}
namespace gb::levels {
class ILevelProvider;
}

namespace gb::craftingroom {

class CraftingDeskController;
class CraftingCrystalView;
class CraftingWeaponView;
class TutorialView;

// On the visit of one level only, the hand points at the first owned crystal, then at the
// weapon part it brings, and goes once crafting starts. It only watches the desk.
class CraftingTapTutorial : public engine::scene::Behaviour {
public:
    static constexpr float kHintDelay = 0.1f;

    engine::scene::Ref<CraftingDeskController> deskController;
    engine::scene::Ref<engine::render::Camera> sceneCamera;
    std::int32_t levelToShow = 2;

    template <class V>
    static void Reflect(V& v) {
        v("deskController", &CraftingTapTutorial::deskController);
        v("sceneCamera", &CraftingTapTutorial::sceneCamera);
        v("levelToShow", &CraftingTapTutorial::levelToShow);
    }

    void Inject(engine::di::Injector& in) override;
    // Subscribes before any first frame of the room: the desk announces its crystals in its own.
    void Awake() override;
    void OnDestroy() override;

    bool IsEnabled() const { return isEnabled_; }
    engine::scene::GameObject* CurrentTarget() const { return currentTarget_.get(); }

private:
    TutorialView* View() const;
    void StartTutorial();
    void ShowHint();
    void HideHint();
    void ChangeHintPositionOnSelect(CraftingCrystalView& crystal, CraftingWeaponView& weapon);
    // Runs `action` after `seconds` of real time, unless this tutorial has gone by then.
    void After(float seconds, void (CraftingTapTutorial::*action)());

    levels::ILevelProvider* levelProvider_ = nullptr;
    engine::di::Container* container_ = nullptr;
    bool isEnabled_ = false;
    engine::scene::Ref<engine::scene::GameObject> currentTarget_;
    std::optional<std::uint64_t> instantiatedToken_, startedToken_, selectedToken_;
};

}  // namespace gb::craftingroom
