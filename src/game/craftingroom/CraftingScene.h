#pragma once
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::craftingroom {

class CraftingDeskController;

// The root of the crafting room. Its own camera draws the room over the main camera's picture
// while the room exists; when the desk has shown the crafted car, the room reports CraftingEnded.
class CraftingScene : public engine::scene::Behaviour {
public:
    engine::scene::Ref<CraftingDeskController> craftingDesk;
    engine::scene::Ref<engine::render::Camera> sceneCamera;

    template <class V>
    static void Reflect(V& v) {
        v("craftingDesk", &CraftingScene::craftingDesk);
        v("sceneCamera", &CraftingScene::sceneCamera);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PreviewCraftResult(const std::string& craftResultId);

private:
    engine::di::SignalBus* signalBus_ = nullptr;
    std::optional<std::uint64_t> finishedToken_;
};

}  // namespace gb::craftingroom
