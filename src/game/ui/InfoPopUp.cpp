/*
 * Shows the message and schedules the close, unless another pop-up already has the same text, in
 * which case this one destroys itself.
 */
#include "game/ui/InfoPopUp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace gb::ui {

void InfoPopUp::Prepare() {
    const std::string& message = Options()->Text;
    for (InfoPopUp* other : gameObject().world().FindObjectsOfType<InfoPopUp>()) {
        if (other == this || !other->Options() || other->Options()->Text != message) continue;
        gameObject().world().Destroy(gameObject());
        return;
    }
    if (auto* label = text.get()) label->SetText(message);
    // The delayed call may run after the window is gone, so it holds a reference it can test
    // instead of a bare pointer.
    engine::scene::Ref<InfoPopUp> self(this);
    engine::tween::Tweens::DelayedCall(engine::tween::TweenManager::Of(gameObject()), lifetime, [self] {
        if (self) self->Close();
    });
}

}  // namespace gb::ui
