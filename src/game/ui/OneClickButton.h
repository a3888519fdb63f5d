#pragma once
#include "engine/ui/Button.h"

namespace gb::ui {

// A button that takes one click until it is reset, so a fast double tap cannot start the same
// thing twice.
class OneClickButton : public engine::ui::Button {
public:
    bool pressed() const { return pressed_; }
    void ResetButton() { pressed_ = false; }
    void Press() override;

private:
    bool pressed_ = false;
};

}  // namespace gb::ui
