/*
 * Start reads the computed progress and either hides the bar, icons and description or fills them
 * in and launches a routine that moves the bar from the previous fill to the current one. The
 * bar's events drive the percentage label, so they are subscribed before Init sets the starting
 * fill. OnDestroy undoes the subscriptions.
 */
#include "game/ui/WeaponProgressBarView.h"

#include "engine/core/Format.h"
#include "engine/core/Rounding.h"
#include "engine/di/Container.h"
#include "game/ui/AnimalIcons.h"
#include "game/ui/Icons.h"
#include "game/ui/WeaponProgressBar.h"

namespace gb::ui {

void WeaponProgressBarView::Inject(engine::di::Injector& in) {
    in(weaponProgressBar_);
}

bool WeaponProgressBarView::IsEnabled() const {
    return !weaponProgressBar_->ProgressTargetId().empty();
}

void WeaponProgressBarView::Start() {
    const bool enabled = IsEnabled();
    // While a fill is due the button stays hidden until Fill ends; otherwise nothing would reveal
    // it later, so it is shown now.
    if (nextButton) nextButton->SetActive(!enabled);
    if (!enabled) {
        if (progressBar) progressBar->gameObject().SetActive(false);
        for (auto& placeholder : targetIconPlaceholders)
            if (placeholder) placeholder->gameObject().SetActive(false);
        if (targetDescription) targetDescription->gameObject().SetActive(false);
        return;
    }
    const std::string& target = weaponProgressBar_->ProgressTargetId();
    const AnimalIcons* icons = Icons::Get<AnimalIcons>();
    const std::string* icon = icons ? icons->IconByName(target) : nullptr;
    // Without an icon set, or an icon for this target, the placeholders still show, with the null
    // image.
    for (auto& placeholder : targetIconPlaceholders)
        if (placeholder) placeholder->Show(icon ? *icon : Icons::NullImage());
    if (targetDescription) targetDescription->SetText(target);
    if (auto* bar = progressBar.get()) {
        // Remembers the bar actually subscribed to, because progressBar is a public field and may
        // point elsewhere by OnDestroy, where the tokens must go back to their own bar.
        subscribed_.Reset(bar);
        // The handlers hold their own reference to the label and not the view, and do nothing once
        // the label is gone.
        engine::scene::Ref<engine::ui::Text> label = fillText;
        updatedToken_ = bar->OnProgressUpdated.Subscribe([label](float p) {
            if (label) label->SetText(Format("{0}%", engine::core::RoundToEven(static_cast<double>(p) * 100)));
        });
        fulfilledToken_ = bar->OnProgressFulfilled.Subscribe([label] {
            if (label) label->SetText("100%");
        });
        bar->Init(weaponProgressBar_->PreviousProgress());
    }
    StartRoutine(Fill());
}

engine::scene::Routine WeaponProgressBarView::Fill() {
    co_await engine::scene::NextFrame{};
    if (auto* bar = progressBar.get()) co_await bar->UpdateProgressTo(weaponProgressBar_->CurrentProgress());
    // Reached without a bar too, so a missing bar cannot keep the player from going on.
    if (nextButton) nextButton->SetActive(true);
}

void WeaponProgressBarView::OnDestroy() {
    if (auto* bar = subscribed_.get()) {
        bar->OnProgressUpdated.Unsubscribe(updatedToken_);
        bar->OnProgressFulfilled.Unsubscribe(fulfilledToken_);
    }
}

}  // namespace gb::ui
