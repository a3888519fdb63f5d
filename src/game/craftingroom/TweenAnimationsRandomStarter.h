#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::craftingroom {

class TweenAnimation;

// Starts the template's tween animations out of step: each gets a random delay and a slightly
// random duration when the object is created (so every visit differs), and all of them play on
// the first frame instead of on their own.
class TweenAnimationsRandomStarter : public engine::scene::Behaviour {
public:
    static constexpr float kMaxDelay = 1.5f;

    float randomDelta = 0.1f;
    std::vector<engine::scene::Ref<TweenAnimation>> animations;

    template <class V>
    static void Reflect(V& v) {
        v("randomDelta", &TweenAnimationsRandomStarter::randomDelta);
        v("animations", &TweenAnimationsRandomStarter::animations);
    }

    void Awake() override;
    void Start() override;
};

}  // namespace gb::craftingroom
