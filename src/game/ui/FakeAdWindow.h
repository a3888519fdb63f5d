#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/FakeAdWindowOptions.h"
#include "game/ui/Window.h"

namespace gb::ui {

// Stands in for an ad in debug builds without an ad network, so every ad path can be walked by
// hand: it names the placement, marks rewarded ads, and ends Watched or Closed by its buttons.
// However it goes away, its ad ends exactly once (Closed when nobody chose).
class FakeAdWindow : public Window<FakeAdWindowOptions> {
public:
    engine::scene::Ref<engine::ui::Text> placement;
    engine::scene::Ref<engine::scene::GameObject> enableWhenRewarded;
    engine::scene::Ref<engine::ui::Button> watchButton;
    engine::scene::Ref<engine::ui::Button> closeButton;

    bool IsPopup() const override { return true; }
    void Awake() override;
    void Prepare() override;
    void OnDestroy() override;

    void Watch() { End(ads::AdWatchResult::Watched); }
    void Cancel() { End(ads::AdWatchResult::Closed); }

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("placement", &FakeAdWindow::placement);
        v("enableWhenRewarded", &FakeAdWindow::enableWhenRewarded);
        v("watchButton", &FakeAdWindow::watchButton);
        v("closeButton", &FakeAdWindow::closeButton);
    }

private:
    void End(ads::AdWatchResult result);
};

}  // namespace gb::ui
