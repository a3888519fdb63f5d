#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"

namespace gb::ui {

// Animates a window in and out; each call ends with `onFinished` (when given).
class UiFader : public engine::scene::Behaviour {
public:
    using Finished = std::function<void()>;
    virtual void FadeIn(Finished onFinished) = 0;
    virtual void FadeOut(Finished onFinished) = 0;
};

}  // namespace gb::ui
