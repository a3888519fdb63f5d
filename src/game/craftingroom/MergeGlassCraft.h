#pragma once
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gb::craftingroom {

// The glow inside the lowered glass: its "Dissolve" cut-off runs from startValue (nearly gone)
// to endValue while the crystal and the weapon part merge, and back.
class MergeGlassCraft : public engine::scene::Behaviour {
public:
    static constexpr const char* kDissolve = "Dissolve";

    engine::scene::Ref<engine::render::MeshRenderer> meshRenderer;
    float startValue = 0.6f;
    float endValue = 0.2f;
    float animationTime = 1;
    float disappearAnimationTime = 1;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;
    engine::tween::Ease disappearEase = engine::tween::Ease::OutQuad;

    template <class V>
    static void Reflect(V& v) {
        v("meshRenderer", &MergeGlassCraft::meshRenderer);
        v("startValue", &MergeGlassCraft::startValue);
        v("endValue", &MergeGlassCraft::endValue);
        v("animationTime", &MergeGlassCraft::animationTime);
        v("disappearAnimationTime", &MergeGlassCraft::disappearAnimationTime);
        v("ease", &MergeGlassCraft::ease);
        v("disappearEase", &MergeGlassCraft::disappearEase);
    }

    void Awake() override;
    engine::tween::Tween Play();
    engine::tween::Tween Hide();
    float Dissolve() const;

private:
    engine::tween::Tween Run(float from, float to, float duration, engine::tween::Ease withEase);
};

}  // namespace gb::craftingroom
