#pragma once
#include "game/flow/SplashView.h"

namespace gb::flow {

// Shows and hides its own object at once; it ignores the duration and never calls back.
class SimpleSplash : public SplashView {
public:
    void Init() override {}
    void Show(std::function<void()>, float) override { gameObject().SetActive(true); }
    void Remove(std::function<void()>, float) override { gameObject().SetActive(false); }
};

}  // namespace gb::flow
