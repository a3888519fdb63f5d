#pragma once
#include "engine/di/Lazy.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tools/Event.h"

namespace gb::input {
class IInputProvider;
}

namespace gb::tutorials {

// A panel of the first level that asks the player for one gesture: it fades in, waits for the
// gesture, and fades out a moment later. It only watches the input and takes no taps.
class Hint : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::CanvasGroup> canvasGroup;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float delayBeforeHide = 1;

    template <class V>
    static void Reflect(V& v) {
        v("canvasGroup", &Hint::canvasGroup);
        v("showTime", &Hint::showTime);
        v("hideTime", &Hint::hideTime);
        v("delayBeforeHide", &Hint::delayBeforeHide);
    }

    tools::Event<> OnComplete;

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void InstantHide();
    void OnAction();
    // Gone at once, listening no more, announcing nothing.
    void Cancel();
    // Listening for its gesture.
    bool IsWaiting() const { return waiting_; }

protected:
    // Listens for the gesture; the gesture calls OnAction.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void SetWaiting(bool waiting) { waiting_ = waiting; }

    // Resolved when the hint first listens: the game scene also loads without the input services.
    engine::di::Lazy<input::IInputProvider> inputProvider_;

private:
    bool waiting_ = false;
};

}  // namespace gb::tutorials
