#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/Event.h"

namespace gb::engine::scene {
class World;
}

namespace gb::input {

class Joystick;

// The on-screen joystick: a marker where the finger went down and a bar stretched from it
// towards the finger, shown while the finger is down and faded out after release. It sets the
// joystick's size and dead zone. `span` is a horizontal bar whose rectangle height is its
// thickness, pivoted at the end that sits on the marker.
class JoystickView : public engine::scene::Behaviour {
public:
    static constexpr float kReleaseDuration = 0.2f;

    float size = 0;       // pixels
    float threshold = 0;  // pixels
    engine::scene::Ref<engine::ui::RectTransform> originMarker;
    engine::scene::Ref<engine::ui::RectTransform> span;
    std::vector<engine::scene::Ref<engine::ui::Image>> images;
    float spanCoef = 4;
    engine::tween::Tween scaling;
    engine::tween::Tween fade;

    template <class V>
    static void Reflect(V& v) {
        v("size", &JoystickView::size);
        v("threshold", &JoystickView::threshold);
        v("isVisible", &JoystickView::isVisible_);
        v("originMarker", &JoystickView::originMarker);
        v("span", &JoystickView::span);
        v("images", &JoystickView::images);
        v("spanCoef", &JoystickView::spanCoef);
    }

    bool isVisible() const { return isVisible_; }
    // While not visible the view ignores the joystick, which steers on. Switching it off while
    // the view is shown hides it at once: its release would be ignored and leave it on screen.
    void SetVisible(bool visible);
    // Switches every view of the loaded scenes; the flow commands reach the view this way,
    // and with no view there is nothing to switch.
    static void SetVisibleInLoadedScenes(engine::scene::World& world, bool visible);

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void Release();
    void Hide();
    engine::scene::Routine Follow();
    void SetAlpha(float alpha);

    Joystick* joystick_ = nullptr;
    bool isVisible_ = true;
    bool shown_ = false;
    engine::scene::RoutineHandle follow_;
    tools::Event<>::Token startToken_ = 0, endToken_ = 0;
};

}  // namespace gb::input
