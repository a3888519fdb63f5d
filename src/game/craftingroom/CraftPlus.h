#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gb::craftingroom {

// The plus sign between the crystal and its weapon part: shown while the pair can be crafted.
class CraftPlus : public engine::scene::Behaviour {
public:
    float appearAnimationTime = 0.3f;
    engine::tween::Ease appearEase = engine::tween::Ease::OutBack;

    template <class V>
    static void Reflect(V& v) {
        v("appearAnimationTime", &CraftPlus::appearAnimationTime);
        v("appearEase", &CraftPlus::appearEase);
    }

    void Awake() override;
    engine::tween::Tween Appear() { return ScaleTo(1); }
    engine::tween::Tween Hide() { return ScaleTo(0); }

private:
    engine::tween::Tween ScaleTo(float scale);
};

}  // namespace gb::craftingroom
