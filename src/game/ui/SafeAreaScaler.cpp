/*
 * Reads the screen size and the safe area once, in Awake, and turns them into anchors given as
 * fractions of the screen. Zeroing the size delta and the position then puts the panel's edges
 * exactly on those anchors.
 */
#include "game/ui/SafeAreaScaler.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gb::ui {

std::pair<glm::vec2, glm::vec2> SafeAreaScaler::Anchors(engine::core::Rect safeArea, glm::vec2 screen) {
    // A screen without size would divide by zero, so the panel gets the full stretch.
    if (screen.x <= 0 || screen.y <= 0) return {glm::vec2(0), glm::vec2(1)};
    const float bottom = std::min(40.f, safeArea.y);
    // What the bottom inset loses goes to the height, so the top edge stays put: y 100 with height
    // 1800 becomes y 40 with height 1860, both ending at 1900.
    safeArea.height += safeArea.y - bottom;
    safeArea.y = bottom;
    return {glm::vec2(safeArea.x, safeArea.y) / screen,
            glm::vec2(safeArea.x + safeArea.width, safeArea.y + safeArea.height) / screen};
}

void SafeAreaScaler::Awake() {
    auto* panel = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!panel) return;
    const auto& info = engine::app::Engine::Of(gameObject()).info();
    const glm::vec2 screen(static_cast<float>(info.screenWidth), static_cast<float>(info.screenHeight));
    engine::core::Rect area = info.safeArea;
    if (simulateDevice == SimulatedDevice::IPhoneX) area = {0, 0.04187192f * screen.y, screen.x, 0.9039409f * screen.y};
    auto [min, max] = Anchors(area, screen);
    panel->SetAnchors(min, max);
    panel->sizeDelta = glm::vec2(0);
    panel->anchoredPosition = glm::vec2(0);
}

}  // namespace gb::ui
