#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/damagers/Mine.h"

namespace gb::damagers {

// The monkey's banana: it flies as a banana and, once landed, turns into a peel.
class BananaMine : public Mine {
public:
    engine::scene::Ref<engine::scene::GameObject> bananaModel;
    engine::scene::Ref<engine::scene::GameObject> peelModel;
    float transformationDuration = 0.3f;
    engine::tween::Ease transformationEase = engine::tween::Ease::OutQuad;

    template <class V>
    static void Reflect(V& v) {
        Mine::Reflect(v);
        v("bananaModel", &BananaMine::bananaModel);
        v("peelModel", &BananaMine::peelModel);
        v("transformationDuration", &BananaMine::transformationDuration);
        v("transformationEase", &BananaMine::transformationEase);
    }

    DamagerType Type() const override { return DamagerType::BananaMine; }

    void Awake() override;
    // Also shows the banana at its own size and hides the peel.
    void Reinitialize(const DamagerReinitializingInfo& info) override;
    void Explode() override;

protected:
    void OnMineArrive() override;

private:
    glm::vec3 bananaScale_{1};
    glm::vec3 peelScale_{1};
    engine::tween::Tween transformation_;
};

}  // namespace gb::damagers
