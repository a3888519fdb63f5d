#pragma once
#include <glm/vec3.hpp>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace gb::craftingroom {

enum class TweenAnimationKind { Move, Rotate, Scale };
GB_ENUM_NAMES(TweenAnimationKind, Move, Rotate, Scale)

// A tween set up in a template: its object moves, turns or grows by `by` (local, relative to
// where it is when the tween starts) over `duration`, after `delay`, looping as told; played on
// its first frame when autoPlay is set.
class TweenAnimation : public engine::scene::Behaviour {
public:
    TweenAnimationKind kind = TweenAnimationKind::Move;
    glm::vec3 by{0};
    float duration = 1;
    float delay = 0;
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;
    int loops = -1;
    engine::tween::LoopType loopType = engine::tween::LoopType::Yoyo;
    bool autoPlay = true;

    template <class V>
    static void Reflect(V& v) {
        v("kind", &TweenAnimation::kind);
        v("by", &TweenAnimation::by);
        v("duration", &TweenAnimation::duration);
        v("delay", &TweenAnimation::delay);
        v("ease", &TweenAnimation::ease);
        v("loops", &TweenAnimation::loops);
        v("loopType", &TweenAnimation::loopType);
        v("autoPlay", &TweenAnimation::autoPlay);
    }

    void Start() override;
    void OnDestroy() override;

    engine::tween::Tween Play();
    // The tween last played, empty before.
    const engine::tween::Tween& Playing() const { return playing_; }

private:
    engine::tween::Tween playing_;
};

}  // namespace gb::craftingroom
