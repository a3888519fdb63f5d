#pragma once
#include "game/ui/UiFader.h"

namespace gb::engine::ui {
class CanvasGroup;
}

namespace gb::ui {

// Pops a window in (from `scale` to its own size, overshooting a little) while fading it in, and
// shrinks it slightly while fading it out. The fades play in real time.
class BumpCrossFader : public UiFader {
public:
    float scale = 0.8f;
    float time = 0.2f;

    void Awake() override;
    void FadeIn(Finished onFinished) override;
    void FadeOut(Finished onFinished) override;
    engine::ui::CanvasGroup* cg() const { return cg_; }

    template <class V>
    static void Reflect(V& v) {
        v("scale", &BumpCrossFader::scale);
        v("time", &BumpCrossFader::time);
    }

private:
    engine::ui::CanvasGroup* cg_ = nullptr;
};

}  // namespace gb::ui
