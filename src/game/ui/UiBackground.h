#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"

namespace gb::engine::ui {
class Button;
class Image;
}  // namespace gb::engine::ui

namespace gb::ui {

// The tappable backdrop spawned behind a window. It reacts to its first tap only: a window that
// closes on a tap of its background closes once, however fast the taps come.
class UiBackground : public engine::scene::Behaviour {
public:
    std::function<void()> ClickAction;

    void Awake() override;
    // Invisible (all four channels 0) but still tappable.
    void MakeTransparent();
    void Click();

    engine::ui::Button* button() const { return button_; }
    engine::ui::Image* image() const { return image_; }
    bool clicked() const { return clicked_; }

private:
    engine::ui::Button* button_ = nullptr;
    engine::ui::Image* image_ = nullptr;
    bool clicked_ = false;
};

}  // namespace gb::ui
