#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace gb::craftingroom {

// The glass's show at the moment of crafting: a beam, then a spark, then the cap swings open.
class CraftingCrystalAnimator : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::render::ParticleSystem> beam;
    engine::scene::Ref<engine::render::ParticleSystem> spark;
    engine::scene::Ref<engine::scene::GameObject> cap;
    float openTime = 0.4f;
    float openAmount = 60;  // degrees

    template <class V>
    static void Reflect(V& v) {
        v("beam", &CraftingCrystalAnimator::beam);
        v("spark", &CraftingCrystalAnimator::spark);
        v("cap", &CraftingCrystalAnimator::cap);
        v("openTime", &CraftingCrystalAnimator::openTime);
        v("openAmount", &CraftingCrystalAnimator::openAmount);
    }

    void OnDestroy() override;

    // Ends when the cap is open.
    engine::scene::Routine PerformCraftAnimation();

private:
    // Built outside the routine: a routine's frame must not hold the tween's lambda.
    engine::tween::Tween OpenCap();
};

}  // namespace gb::craftingroom
