#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace gb::ui {

// A button with a hint object that pops up to draw the player's eye and goes away once used.
// Derived buttons say what a click does and when the hint is due.
class SmartHintButton : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> hintObject;
    // A looping move of the hint (may be empty): replayed from its start whenever the hint shows.
    engine::tween::Tween moveTween;

    bool IsActive() const { return isActive_; }
    void TryShow();
    void TryHide();

    void Start() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    template <class V>
    static void Reflect(V& v) {
        v("hintObject", &SmartHintButton::hintObject);
    }

protected:
    virtual void OnClick() = 0;
    virtual void Subscribe() = 0;
    virtual void Init() = 0;
    virtual void Unsubscribe() = 0;

private:
    bool isActive_ = false;
};

}  // namespace gb::ui
