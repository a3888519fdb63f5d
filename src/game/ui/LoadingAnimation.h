#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace gb::ui {

// "Loading..." with dots that come and go; the hidden dots keep their place, so the text never
// changes width.
class LoadingAnimation : public engine::scene::Behaviour {
public:
    static constexpr const char* kInvisibleDot = "<color=#00000000>.</color>";

    engine::scene::Ref<engine::ui::Text> loadingText;
    float animationDelay = 0.5f;
    int maxDotsCount = 2;

    void Awake() override;
    void OnEnable() override;
    // The label with `visible` dots out of maxDotsCount.
    std::string TextWith(int visible) const;

    template <class V>
    static void Reflect(V& v) {
        v("loadingText", &LoadingAnimation::loadingText);
        v("animationDelay", &LoadingAnimation::animationDelay);
        v("maxDotsCount", &LoadingAnimation::maxDotsCount);
    }

private:
    engine::scene::Routine Animate();

    std::string baseText_;
};

}  // namespace gb::ui
