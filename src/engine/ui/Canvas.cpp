/*
 * Derives the canvas size from its engine's screen and keeps the canvas registered with the UI
 * system while enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Engine.h"
#include "engine/ui/UiSystem.h"

namespace gb::engine::ui {

glm::vec2 Canvas::ScreenSize(const scene::World& world) {
    const auto& info = app::Engine::Of(world).info();
    return {static_cast<float>(info.screenWidth), static_cast<float>(info.screenHeight)};
}

float Canvas::ScaleFactor() const {
    return scaler.ScaleFactor(ScreenSize(gameObject().world()));
}

glm::vec2 Canvas::Size() const {
    // At factor 0.5, a 540x960 screen gives 1080x1920 units.
    return ScreenSize(gameObject().world()) / ScaleFactor();
}

void Canvas::OnEnable() {
    UiSystem::Of(app::Engine::Of(gameObject())).AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Disabling tolerates a UI system that doesn't exist.
    if (auto* system = app::Engine::Of(gameObject()).FindService<UiSystem>()) system->RemoveCanvas(*this);
}

}  // namespace gb::engine::ui
