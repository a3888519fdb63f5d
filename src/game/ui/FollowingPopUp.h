#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <type_traits>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/ui/IFolowee.h"
#include "game/ui/Window.h"

namespace gb::ui {

// A pop-up that stays over a moving world point (a car's label, a hint over a crystal). Its local
// position is measured from the middle of its canvas, so its rectangle is anchored at the centre
// of a parent that covers the canvas. It closes once the followee has no anchor any more, or is
// destroyed (when the followee is a scene object; other followees must outlive the pop-up).
template <class T>
requires std::is_base_of_v<IFolowee, T>
class FollowingPopUp : public Window<> {
public:
    void Init(T* folowee) {
        Follow(folowee);
        auto anchor = AnchorNow();
        if (!anchor) {
            Close();
            return;
        }
        canvas_ = gameObject().template GetComponentInParent<engine::ui::Canvas>();
        Place(*anchor);
        InitInternal();
    }

    void LateUpdate() override {
        if (!following_ || IsClosing()) return;
        if (auto anchor = AnchorNow())
            Place(*anchor);
        else
            Close();
    }

    // Pops up from nothing over `duration` after `delay`, already in place.
    void AnimateShow(float duration, float delay) {
        auto anchor = AnchorNow();
        if (!anchor) {
            Close();
            return;
        }
        auto& t = transform();
        engine::tween::Tweens::Scale(t, t.localScale(), duration)
            .From(glm::vec3(0))
            .SetDelay(delay)
            .SetEase(engine::tween::Ease::OutBack);
        Place(*anchor);
    }

    bool IsBlockingDrag() const override { return false; }
    T* folowee() const { return AliveFolowee(); }

protected:
    virtual void InitInternal() {}

private:
    void Follow(T* folowee) {
        folowee_ = folowee;
        following_ = folowee != nullptr;
        if constexpr (std::is_base_of_v<engine::scene::Object, T>) guard_ = engine::scene::Ref<T>(folowee);
    }
    T* AliveFolowee() const {
        if constexpr (std::is_base_of_v<engine::scene::Object, T>)
            return guard_.get();
        else
            return folowee_;
    }
    std::optional<glm::vec3> AnchorNow() const {
        T* folowee = AliveFolowee();
        return folowee ? folowee->Anchor() : std::nullopt;
    }
    void Place(const glm::vec3& anchor) {
        auto* camera = engine::render::Camera::Main(gameObject().world());
        if (!camera || !canvas_) return;
        glm::vec3 screen = camera->WorldToScreenPoint(anchor);
        glm::vec2 size = engine::ui::Canvas::ScreenSize(gameObject().world());
        glm::vec2 canvasSize = canvas_->Size();
        transform().SetLocalPosition(
            {(screen.x / size.x - 0.5f) * canvasSize.x, (screen.y / size.y - 0.5f) * canvasSize.y, 0});
    }

    T* folowee_ = nullptr;
    engine::scene::Ref<T> guard_;
    engine::ui::Canvas* canvas_ = nullptr;
    bool following_ = false;
};

}  // namespace gb::ui
