#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace gb::ui {

// The full-screen clouds that cover a scene change. Starting them shows the clouds object and
// fades its canvas group (when it has one) in over `fadeTime` real seconds; stopping fades it out
// and hides the object. `key` names the transition: its fades carry it as their tween id.
class CloudsTransition : public engine::scene::Behaviour {
public:
    std::string key = "CloudTransitionFX";
    float fadeTime = 0.3f;

    void StartClouds();
    void StopClouds();
    // Between StartClouds and StopClouds.
    bool IsCovering() const { return covering_; }

    template <class V>
    static void Reflect(V& v) {
        v("key", &CloudsTransition::key);
        v("fadeTime", &CloudsTransition::fadeTime);
    }

private:
    bool covering_ = false;
};

}  // namespace gb::ui
