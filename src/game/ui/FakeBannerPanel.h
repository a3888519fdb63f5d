#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace gb::ui {

// The fake provider's banner: a 320 x 50 point strip at the bottom of the screen, sized every
// frame for the screen's density. Hidden until the banner is shown.
class FakeBannerPanel : public engine::scene::Behaviour {
public:
    static constexpr float kReferenceDpi = 163;

    void Awake() override;
    void Update() override;
    void SetVisible(bool visible);
    bool IsVisible() const;

    template <class V>
    static void Reflect(V&) {}

private:
    engine::scene::Ref<engine::ui::Image> image_;
};

}  // namespace gb::ui
