#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/tools/Event.h"
#include "game/ui/IconView.h"
#include "game/ui/ProgressBar.h"

namespace gb::ui {

class WeaponProgressBar;

// The level-completed window's bar toward the next crystal: it names the crystal, shows its
// animal and fills by the won level's step; Next appears when the fill is done (at once when
// there is no crystal left to win).
class WeaponProgressBarView : public engine::scene::Behaviour {
public:
    engine::scene::Ref<ProgressBar> progressBar;
    std::vector<engine::scene::Ref<IconView>> targetIconPlaceholders;
    engine::scene::Ref<engine::ui::Text> targetDescription;
    engine::scene::Ref<engine::scene::GameObject> nextButton;
    engine::scene::Ref<engine::ui::Text> fillText;

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    bool IsEnabled() const;

    template <class V>
    static void Reflect(V& v) {
        v("progressBar", &WeaponProgressBarView::progressBar);
        v("targetIconPlaceholders", &WeaponProgressBarView::targetIconPlaceholders);
        v("targetDescription", &WeaponProgressBarView::targetDescription);
        v("nextButton", &WeaponProgressBarView::nextButton);
        v("fillText", &WeaponProgressBarView::fillText);
    }

private:
    engine::scene::Routine Fill();

    WeaponProgressBar* weaponProgressBar_ = nullptr;
    engine::scene::Ref<ProgressBar> subscribed_;
    tools::Event<float>::Token updatedToken_ = 0;
    tools::Event<>::Token fulfilledToken_ = 0;
};

}  // namespace gb::ui
