#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"

namespace gb::flow {

// What the player sees while the application starts.
class SplashView : public engine::scene::Behaviour {
public:
    virtual void Init() = 0;
    virtual void Show(std::function<void()> onComplete, float duration) = 0;
    virtual void Remove(std::function<void()> onComplete, float duration) = 0;
};

}  // namespace gb::flow
