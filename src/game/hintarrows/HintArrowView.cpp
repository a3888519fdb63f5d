/*
 * Works in two steps each frame. Update projects the bot and the player to screen pixels, turns
 * the arrow along the line between them and stores the bot's point clamped to the screen;
 * LateUpdate then moves the arrow towards that stored point. hasTarget_ links the two: without a
 * camera, bot or player, Update hides the image and LateUpdate leaves the arrow where it is.
 */
#include "game/hintarrows/HintArrowView.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/cameras/GameCamerasController.h"
#include "game/cars/CharacterView.h"

namespace gb::hintarrows {

void HintArrowView::Inject(engine::di::Injector& in) {
    in(camerasController_);
}

void HintArrowView::Update() {
    engine::render::Camera* camera = camerasController_->MainCamera();
    if (!camera || !bot || !player) {
        if (image) image->SetActive(false);
        hasTarget_ = false;
        return;
    }
    targetScreenPoint_ = camera->WorldToScreenPoint(bot->transform().position());
    originScreenPoint_ = camera->WorldToScreenPoint(player->transform().position());
    targetVector_ = glm::vec2(targetScreenPoint_ - originScreenPoint_);
    // The arrow is drawn pointing up; turned by the direction's angle less a quarter turn.
    const float angle = glm::degrees(std::atan2(targetVector_.y, targetVector_.x)) - 90;
    // A bot straight to the right gives atan2 = 0, so the arrow turns by -90 degrees, clockwise
    // from up to right.
    transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));

    const glm::vec2 screen = engine::ui::Canvas::ScreenSize(gameObject().world());
    const glm::vec2 point(targetScreenPoint_);
    const glm::vec2 clamped = glm::clamp(point, glm::vec2(0), screen);
    targetPosition_ = glm::vec3(clamped, 0);
    // Clamping leaves a point within the screen unchanged, so equality means the bot is on screen,
    // borders included. With a 1920 by 1080 screen, (2000, 500) clamps to (1920, 500), the two
    // differ and the arrow shows.
    isOffed_ = clamped == point;
    hasTarget_ = true;
    if (image) image->SetActive(!isOffed_);
}

void HintArrowView::LateUpdate() {
    if (!hasTarget_ || !rectTransform) return;
    auto* parent = transform().parent();
    if (!parent) return;
    // Moved in screen pixels, then written back in the parent's units, whatever the anchors.
    const auto& parentObject = parent->gameObject();
    const glm::vec2 current = engine::ui::UiLayout::Resolve(gameObject()).ScreenPivot();
    // Covers a fifth of the remaining way: from 100 towards 200 it goes to 120, then 136, slowing
    // as it nears.
    const glm::vec2 next = current + (glm::vec2(targetPosition_) - current) * kFollowFactor;
    const auto placement = engine::ui::UiLayout::Resolve(parentObject);
    const auto from = placement.ScreenToLocal(current);
    const auto to = placement.ScreenToLocal(next);
    if (from && to) rectTransform->anchoredPosition += *to - *from;
}

}  // namespace gb::hintarrows
