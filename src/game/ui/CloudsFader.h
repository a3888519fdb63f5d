#pragma once
#include "engine/scene/Ref.h"
#include "game/ui/CloudsTransition.h"
#include "game/ui/UiFader.h"

namespace gb::ui {

// Hides a window's change behind the scene's clouds: opening hides the window while the clouds
// cover the screen for `duration` real seconds, then shows it as they part; closing lets the
// clouds cover the screen for `duration` before the window goes. Without clouds in the scene both
// finish at once.
class CloudsFader : public UiFader {
public:
    float duration = 1;

    void Awake() override;
    void FadeIn(Finished onFinished) override;
    void FadeOut(Finished onFinished) override;
    CloudsTransition* clouds() const { return clouds_.get(); }

    template <class V>
    static void Reflect(V& v) {
        v("duration", &CloudsFader::duration);
    }

private:
    engine::scene::Ref<CloudsTransition> clouds_;
};

}  // namespace gb::ui
