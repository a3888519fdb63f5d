/*
 * Lays the crystals out on a wheel and turns it by drag. Initialize sets the order, turns to the
 * last crystal and places the window. A drag that hits the wheel starts Move, which eases
 * currentRotation_ toward the targetRotation_ set by OnDrag and calls WrapItems each frame, until
 * OnDragEnd snaps to a slot and tweens the root there. Rotations are in degrees, and
 * angleInBetween must not be zero because slot numbers come from dividing by it.
 */
#include "game/craftingroom/CraftingScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/RoomWorld.h"
#include "game/input/IInputProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/tools/UiExtensions.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

namespace {
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
}  // namespace

void CraftingScroll::Inject(engine::di::Injector& in) {
    in(inputProvider_)(lastCrystalProvider_)(levelProvider_);
}

void CraftingScroll::Start() {
    // Dragging hangs on this one subscription, as the other two are made in OnDragStart; on level
    // 1 the wheel keeps its opening position.
    if (levelProvider_->CurrentLevelNumber() > 1)
        dragStartToken_ = inputProvider_->OnDragStart().Subscribe([this](const input::DragInfo& d) { OnDragStart(d); });
}

void CraftingScroll::OnDestroy() {
    if (dragStartToken_) inputProvider_->OnDragStart().Unsubscribe(*dragStartToken_);
    if (dragToken_) inputProvider_->OnDrag().Unsubscribe(*dragToken_);
    if (dragEndToken_) inputProvider_->OnDragEnd().Unsubscribe(*dragEndToken_);
    if (scrollRoot) Tweens::Kill(&scrollRoot->transform());
}

void CraftingScroll::Initialize(const std::vector<CraftingCrystalView*>& crystals) {
    crystals_.clear();
    if (!crystals.empty()) {
        crystals_.emplace_back(crystals.front());
        // {A, B, C, D} becomes A, D, C, B: the reverse walk stops short of the first crystal,
        // which is already in. The empty check above is needed because it + 1 on an empty range
        // would step past its end.
        for (auto it = crystals.rbegin(); it + 1 != crystals.rend(); ++it) crystals_.emplace_back(*it);
    }
    TurnToLastCrystal();
    WrapItems();
}

void CraftingScroll::TurnToLastCrystal() {
    const std::string& last = lastCrystalProvider_->LastCrystal();
    auto found = std::find_if(crystals_.begin(), crystals_.end(), [&](const auto& c) { return c->CrystalId == last; });
    if (found == crystals_.end()) {
        // The room still opens; it shows the wheel from its start.
        if (!crystals_.empty())
            engine::core::Log::Error("The last crystal \"" + last + "\" is not on the crystal wheel");
        currentRotation_ = targetRotation_ = startRotation_ = 0;
        SetRootRotation(0);
        return;
    }
    const auto k = static_cast<float>(found - crystals_.begin());
    const auto n = static_cast<float>(crystals_.size());
    // Brings index k to angle 0. With 8 crystals, 19 degrees and k = 2 this is -114; WrapItems
    // then gets a = -6, and its slot i = 4 takes index 2 at 114 degrees, which the root's turn
    // cancels.
    const float rotation = -(angleInBetween * (n - k));
    currentRotation_ = targetRotation_ = startRotation_ = rotation;
    SetRootRotation(rotation);
}

void CraftingScroll::SetRootRotation(float degrees) {
    if (scrollRoot) scrollRoot->transform().SetLocalRotation(Yaw(degrees));
}

void CraftingScroll::WrapItems() {
    const auto n = static_cast<std::int32_t>(crystals_.size());
    if (n == 0 || !scrollRoot) return;
    const std::int32_t a = engine::core::RoundToEven(currentRotation_ / angleInBetween);
    const std::int32_t h = showCrystalsAmount / 2;
    for (auto& crystal : crystals_)
        if (crystal) crystal->gameObject().SetActive(false);
    const glm::vec3 centre = scrollRoot->transform().position();
    for (std::int32_t i = 0; i < std::min(showCrystalsAmount, n); ++i) {
        // The second modulo keeps the index in range for a negative sum, as % keeps the sign: with
        // n = 8, -10 gives -2, then 6. Filling at most n slots keeps a crystal from being placed
        // twice.
        auto& crystal = crystals_[static_cast<std::size_t>(((a - h + i) % n + n) % n)];
        if (!crystal) continue;
        crystal->gameObject().SetActive(true);
        const float theta = glm::radians(angleInBetween * static_cast<float>(h - a - i));
        auto& t = crystal->transform();
        t.SetLocalPosition(glm::vec3(std::sin(theta), 0, std::cos(theta)) * scrollCrystalDistance);
        const glm::vec3 outward = t.position() - centre;
        if (glm::length(outward) > 1e-4f)
            t.SetRotation(glm::quatLookAt(glm::normalize(outward), scrollRoot->transform().up()));
    }
}

void CraftingScroll::OnDragStart(const input::DragInfo& drag) {
    if (!sceneCamera) return;
    engine::physics::RaycastHit hit;
    if (!RaycastFromScreen(*sceneCamera, drag.CurrentPosition, dragHitDistance, hitMask, hit)) return;
    targetRotation_ = startRotation_ = currentRotation_;
    // The settling tween has to go because it and Move would both turn the root.
    if (scrollRoot) Tweens::Kill(&scrollRoot->transform());
    if (movement_) StopRoutine(movement_);
    movement_ = StartRoutine(Move());
    if (!dragToken_) dragToken_ = inputProvider_->OnDrag().Subscribe([this](const input::DragInfo& d) { OnDrag(d); });
    if (!dragEndToken_)
        dragEndToken_ = inputProvider_->OnDragEnd().Subscribe([this](const input::DragInfo& d) { OnDragEnd(d); });
}

void CraftingScroll::OnDrag(const input::DragInfo& drag) {
    // Measured from the start of the drag, so successive events do not add up: a delta of 200 at
    // multiplier 1 and 160 DPI gives 3.2 degrees.
    targetRotation_ = startRotation_ + drag.OverallDelta().x * dragMultiplier * tools::UiExtensions::GetDPI(engine::app::Engine::Of(gameObject())) / 10000.f;
}

engine::scene::Routine CraftingScroll::Move() {
    while (true) {
        const float dt = FrameDeltaTime(gameObject());
        // Covers a share of the remaining gap: ratio 10 and a 0.02 s frame give 20 percent. The
        // cap at 1 keeps a frame longer than 0.1 s from overshooting the target.
        currentRotation_ += (targetRotation_ - currentRotation_) * std::min(1.f, scrollLerRatio * dt);
        SetRootRotation(currentRotation_);
        WrapItems();
        co_await engine::scene::NextFrame{};
    }
}

void CraftingScroll::OnDragEnd(const input::DragInfo&) {
    // With 19 degrees per slot, 30 degrees is 1.58 slots and snaps to 2, which is 38 degrees.
    currentRotation_ =
        angleInBetween * static_cast<float>(engine::core::RoundToEven(currentRotation_ / angleInBetween));
    if (movement_) StopRoutine(movement_);
    movement_ = {};
    if (dragToken_) inputProvider_->OnDrag().Unsubscribe(*dragToken_);
    if (dragEndToken_) inputProvider_->OnDragEnd().Unsubscribe(*dragEndToken_);
    dragToken_.reset();
    dragEndToken_.reset();
    if (!scrollRoot) return;
    // Only the tween's target is reduced by fmod. 360 is not a multiple of 19, so reducing
    // currentRotation_ itself would change the slot: 399 is slot 21, but 39 would round to slot 2.
    Tweens::LocalRotate(scrollRoot->transform(), glm::vec3(0, std::fmod(currentRotation_, 360.f), 0), stabilizeTime)
        .SetEase(engine::tween::Ease::OutBack)
        .OnUpdate([self = engine::scene::Ref<CraftingScroll>(this)] {
            if (self) self->WrapItems();
        });
}

}  // namespace gb::craftingroom
