#include "game/ui/FakeAdWindow.h"

#include "game/ui/ButtonBinding.h"

namespace gb::ui {

void FakeAdWindow::Awake() {
    Window::Awake();
    BindClick(watchButton, Describe(), "watch", [this] { Watch(); });
    BindClick(closeButton, Describe(), "close", [this] { Cancel(); });
}

void FakeAdWindow::Prepare() {
    if (auto* label = placement.get()) label->SetText(Options()->Placement);
    if (auto* marker = enableWhenRewarded.get()) marker->SetActive(Options()->IsRewarded);
}

void FakeAdWindow::End(ads::AdWatchResult result) {
    if (Options()) Options()->Tcs.TrySetResult(result);
    Close();
}

// A window taken away with its scene still ends its ad, so nothing waits for it forever.
void FakeAdWindow::OnDestroy() {
    if (Options()) Options()->Tcs.TrySetResult(ads::AdWatchResult::Closed);
}

}  // namespace gb::ui
