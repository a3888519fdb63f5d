#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gb::craftingroom {

// The glass cover over the craft point: up while a crystal is on the bench, down to craft.
class CraftGlass : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> glassModel;
    float glassHeight = 4;
    float glassAnimationTime = 1;
    engine::tween::Ease animationEase = engine::tween::Ease::InOutQuad;

    template <class V>
    static void Reflect(V& v) {
        v("glassModel", &CraftGlass::glassModel);
        v("glassHeight", &CraftGlass::glassHeight);
        v("glassAnimationTime", &CraftGlass::glassAnimationTime);
        v("animationEase", &CraftGlass::animationEase);
    }

    engine::tween::Tween MoveUp() { return MoveTo(glassHeight); }
    engine::tween::Tween MoveDown() { return MoveTo(0); }
    bool IsUp() const;

private:
    engine::tween::Tween MoveTo(float localY);
};

}  // namespace gb::craftingroom
