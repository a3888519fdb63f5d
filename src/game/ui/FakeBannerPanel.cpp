#include "game/ui/FakeBannerPanel.h"

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace gb::ui {

void FakeBannerPanel::Awake() {
    image_ = engine::scene::Ref<engine::ui::Image>(gameObject().GetComponent<engine::ui::Image>());
    SetVisible(false);
}

// A phone banner is 320 x 50 points; points become pixels at the screen's density, pixels become
// canvas units by the canvas's own scale.
void FakeBannerPanel::Update() {
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const float dpi = engine::app::Engine::Of(gameObject()).info().dpi;
    const glm::vec2 pixels(dpi * 320.f / kReferenceDpi, dpi * 50.f / kReferenceDpi);
    const glm::vec2 pixelsPerUnit = engine::ui::UiLayout::Resolve(gameObject()).pixelScale();
    if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
    rect->sizeDelta = pixels / pixelsPerUnit;
}

void FakeBannerPanel::SetVisible(bool visible) {
    if (auto* image = image_.get()) image->SetEnabled(visible);
}

bool FakeBannerPanel::IsVisible() const {
    auto* image = image_.get();
    return image && image->enabled();
}

}  // namespace gb::ui
