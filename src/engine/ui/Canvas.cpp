#include "engine/ui/Canvas.h"

#include "engine/app/Engine.h"
#include "engine/ui/UiSystem.h"

namespace gb::engine::ui {

glm::vec2 Canvas::ScreenSize() {
    auto* engine = app::Engine::TryCurrent();
    if (!engine) return {1080, 1920};
    return {static_cast<float>(engine->info().screenWidth), static_cast<float>(engine->info().screenHeight)};
}

float Canvas::ScaleFactor() const {
    return scaler.ScaleFactor(ScreenSize());
}

glm::vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

void Canvas::OnEnable() {
    if (auto* engine = app::Engine::TryCurrent()) UiSystem::Of(*engine).AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* engine = app::Engine::TryCurrent())
        if (auto* system = engine->FindService<UiSystem>()) system->RemoveCanvas(*this);
}

}  // namespace gb::engine::ui
