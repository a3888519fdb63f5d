#include "game/input/JoystickView.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiLayout.h"
#include "game/input/Joystick.h"

namespace gb::input {
using engine::scene::Ref;
using engine::tween::Tweens;
using engine::ui::RectTransform;

namespace {
// Moves an element so that its pivot sits on a screen point, whatever its anchors and parents.
void PlaceAtScreenPoint(RectTransform& rect, glm::vec2 screen) {
    auto& transform = rect.transform();
    auto* parent = transform.parent();
    // Without a parent the element is laid out on the screen itself: the identity map.
    auto parentPlacement = parent ? engine::ui::UiLayout::Resolve(parent->gameObject()) : engine::ui::UiPlacement{};
    auto target = parentPlacement.ScreenToLocal(screen);
    auto current = parentPlacement.ScreenToLocal(rect.Placement().ScreenPivot());
    if (!target || !current) return;  // a parent scaled to nothing shows nothing anyway
    glm::vec3 position = transform.localPosition();
    transform.SetLocalPosition({position.x + target->x - current->x, position.y + target->y - current->y, 0});
}
}  // namespace

// Optional: a scene loaded without the input module (tools, tests of other parts) has no
// joystick, and its view then just stays hidden.
void JoystickView::Inject(engine::di::Injector& in) { in.Optional()(joystick_); }

void JoystickView::Start() {
    SetAlpha(0);
    if (!joystick_) return;
    joystick_->Size = size;
    joystick_->Threshold = threshold;
    startToken_ = joystick_->OnStart().Subscribe([this] { Show(); });
    endToken_ = joystick_->OnEnd().Subscribe([this] { Release(); });
}

void JoystickView::OnDestroy() {
    if (startToken_) {
        joystick_->OnStart().Unsubscribe(startToken_);
        joystick_->OnEnd().Unsubscribe(endToken_);
        startToken_ = endToken_ = 0;
    }
    scaling.Kill();
    fade.Kill();
}

void JoystickView::SetVisible(bool visible) {
    isVisible_ = visible;
    if (!visible) Hide();
}

void JoystickView::SetVisibleInLoadedScenes(engine::scene::World& world, bool visible) {
    for (auto* view : world.FindObjectsOfType<JoystickView>(true)) view->SetVisible(visible);
}

void JoystickView::Show() {
    if (!isVisible_ || !isActiveAndEnabled()) return;
    scaling.Kill();
    fade.Kill();
    for (auto& rect : {originMarker, span})
        if (auto* r = rect.get()) PlaceAtScreenPoint(*r, joystick_->StartPosition);
    StopRoutine(follow_);  // a press whose release never came
    follow_ = StartRoutine(Follow());
    SetAlpha(1);
    shown_ = true;
}

void JoystickView::Release() {
    if (!shown_) return;
    shown_ = false;
    StopRoutine(follow_);
    if (auto* bar = span.get()) {
        glm::vec3 scale = bar->transform().localScale();
        scaling = Tweens::Scale(bar->transform(), {1, scale.y, scale.z}, kReleaseDuration);
    }
    fade = Tweens::Float(engine::tween::TweenManager::Of(gameObject()), 1, 0, kReleaseDuration,
                         [self = Ref<JoystickView>(this)](float alpha) {
                             if (self) self->SetAlpha(alpha);
                         });
}

void JoystickView::Hide() {
    shown_ = false;
    StopRoutine(follow_);
    scaling.Kill();
    fade.Kill();
    if (auto* bar = span.get()) {
        glm::vec3 scale = bar->transform().localScale();
        bar->transform().SetLocalScale({1, scale.y, scale.z});
    }
    SetAlpha(0);
}

engine::scene::Routine JoystickView::Follow() {
    while (true) {
        auto* bar = span.get();
        auto* marker = originMarker.get();
        if (bar) {
            float thickness = bar->Size().y;
            glm::vec3 scale = bar->transform().localScale();
            // A bar without thickness gives nothing to measure the stretch by.
            scale.x = thickness > 0 ? std::max(1.f, joystick_->Distance() / thickness * spanCoef) : 1.f;
            bar->transform().SetLocalScale(scale);
        }
        glm::vec2 origin = marker ? marker->Placement().ScreenPivot() : joystick_->StartPosition;
        glm::vec2 towardsKnob = joystick_->Position - origin;
        // The bar points back from the finger to the marker, so it grows from its pivot towards the finger.
        float angle = glm::degrees(std::atan2(towardsKnob.y, towardsKnob.x)) + 180;
        if (bar) bar->transform().SetLocalEulerAngles({0, 0, angle});
        if (marker) marker->transform().SetLocalEulerAngles({0, 0, angle - 180});
        co_await engine::scene::NextFrame{};
    }
}

void JoystickView::SetAlpha(float alpha) {
    for (auto& image : images)
        if (auto* i = image.get()) i->color.a = alpha;
}

}  // namespace gb::input
