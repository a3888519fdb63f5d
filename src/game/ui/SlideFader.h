#pragma once
#include <cstdint>

#include "game/ui/UiFader.h"

namespace gb::ui {

// Slides a window along one local axis: in from `delta` away to where it stands, and out by
// `delta`, after which it is put back where it stood (hidden windows come back in place). Unless
// `invert` is set, `delta` turns around when the fader is created, so windows come in from below
// (or the left) and leave that way. Fades play in real time, so they finish while the game is
// paused.
class SlideFader : public UiFader {
public:
    bool invert = false;
    float duration = 0.2f;
    std::int32_t delta;  // parent's local units

    void Awake() override;
    void FadeIn(Finished onFinished) override;
    void FadeOut(Finished onFinished) override;

    template <class V>
    static void Reflect(V& v) {
        v("invert", &SlideFader::invert);
        v("duration", &SlideFader::duration);
        v("delta", &SlideFader::delta);
    }

protected:
    SlideFader(int axis, std::int32_t defaultDelta) : delta(defaultDelta), axis_(axis) {}

private:
    int axis_;
};

}  // namespace gb::ui
