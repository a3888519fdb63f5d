#pragma once

namespace gb::ui {
class UiTapper;
}

namespace gb::autoplay {

// What the autoplayer does when it is at home with the crafting window open: start the next
// level, or first craft something. Called every frame it is at home and nothing else is going on;
// it acts through the window's buttons, the way a player would.
class IHomeStrategy {
public:
    virtual ~IHomeStrategy() = default;
    // True once it has pressed something this frame.
    virtual bool ActAtHome(ui::UiTapper& tapper) = 0;
};

}  // namespace gb::autoplay
