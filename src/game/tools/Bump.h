#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gb::tools {

// A pulsing scale: back and forth between the object's own size and `scaleValue`, for as long as
// it is enabled (or, with `manualSwitch`, between Enable(true) and Enable(false)).
class Bump : public engine::scene::Behaviour {
public:
    float scaleValue = 1.1f;
    float scaleTime = 0.7f;
    bool manualSwitch = false;
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;

    // Starts (true) or cancels (false) the pulse; named so as not to hide Behaviour::SetEnabled.
    void Enable(bool enabled);
    const engine::tween::Tween& tween() const { return tween_; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    static void Reflect(V& v) {
        v("scaleValue", &Bump::scaleValue);
        v("scaleTime", &Bump::scaleTime);
        v("manualSwitch", &Bump::manualSwitch);
        v("ease", &Bump::ease);
    }

private:
    void StartPulse();
    void Cancel();
    engine::tween::Tween tween_;
};

}  // namespace gb::tools
