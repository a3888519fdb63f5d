#include "game/ui/ScreenProjection.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiLayout.h"

namespace gb::ui {
namespace {
// Looking the main camera up walks the whole scene; every bar and number asks each frame, so
// the answer is kept while that camera is still the one drawing (in the world asked about).
engine::render::Camera* MainCamera(const engine::scene::World& world) {
    static engine::scene::Ref<engine::render::Camera> cached;
    engine::render::Camera* camera = cached.get();
    if (!camera || !camera->isActiveAndEnabled() || &camera->gameObject().world() != &world) {
        camera = engine::render::Camera::Main(world);
        cached.Reset(camera);
    }
    return camera;
}
}  // namespace

std::optional<glm::vec2> WorldToUiPoint(const glm::vec3& world, const engine::scene::GameObject& parent) {
    const auto* camera = MainCamera(parent.world());
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0) return std::nullopt;
    return engine::ui::UiLayout::Resolve(parent).ScreenToLocal({screen.x, screen.y});
}

}  // namespace gb::ui
