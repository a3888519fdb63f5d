#pragma once
#include <optional>

#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::input {
class IInputProvider;
}

namespace gb::craftingroom {

class CraftingDeskController;

// Turns taps into desk actions: a ray from the room's camera through the tap point, against the
// crystals' layer, picks a crystal or the crafting area. Off for good once crafting starts.
class CraftingCrystalsSelector : public engine::scene::Behaviour {
public:
    static constexpr float kRayLength = 1000;

    engine::scene::Ref<CraftingDeskController> deskController;
    engine::scene::Ref<engine::render::Camera> sceneCamera;
    engine::physics::LayerMask crystalsLayer;

    template <class V>
    static void Reflect(V& v) {
        v("deskController", &CraftingCrystalsSelector::deskController);
        v("sceneCamera", &CraftingCrystalsSelector::sceneCamera);
        v("crystalsLayer", &CraftingCrystalsSelector::crystalsLayer);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void OnTap(glm::vec2 screenPoint);
    bool IsEnabled() const { return isEnabled_; }

private:
    input::IInputProvider* inputProvider_ = nullptr;
    bool isEnabled_ = true;
    std::optional<std::uint64_t> tapToken_, craftingToken_;
};

}  // namespace gb::craftingroom
