#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ReviveWindowOptions.h"
#include "game/ui/Window.h"

namespace gb::ads {
class IAdvertiser;
}

namespace gb::ui {

// The second chance before a level is lost: a countdown of `time` seconds of game time with a
// button that shows a rewarded ad. A watched ad revives; the end of the countdown refuses. While
// the ad plays the countdown holds where it was.
class ReviveWindow : public Window<ReviveWindowOptions> {
public:
    static constexpr const char* Placement = "Revive";

    engine::scene::Ref<engine::ui::Text> secondsLabel;
    engine::scene::Ref<engine::ui::Image> fillImage;
    float time = 3;
    engine::scene::Ref<engine::ui::Button> reviveButton;

    void Inject(engine::di::Injector& in) override;
    void Prepare() override {}
    void Start() override;
    void OnDestroy() override;

    bool IsTimeUp() const { return time <= 0; }
    // The revive button's action; nothing waits for it.
    engine::async::Task<void> TryRevive();

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("secondsLabel", &ReviveWindow::secondsLabel);
        v("fillImage", &ReviveWindow::fillImage);
        v("time", &ReviveWindow::time);
        v("reviveButton", &ReviveWindow::reviveButton);
    }

private:
    void StartCountdown();
    void StopCountdown();
    void UpdateView();
    void Refuse();
    void Revive();
    void Stop();

    ads::IAdvertiser* advertiser_ = nullptr;
    float startTime = 0;
    engine::tween::Tween countdown_;
    bool stopped_ = false;
};

}  // namespace gb::ui
