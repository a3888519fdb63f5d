/*
 * Builds the whole count as one tween sequence, a callback and a pop for each step, and returns it
 * as a task.
 */
#include "game/ui/CountDownView.h"

#include "engine/tween/Tweens.h"

namespace gb::ui {
using engine::tween::Ease;
using engine::tween::Tweens;

void CountDownView::Awake() {
    InjectableView<CountDownView>::Awake();
    // Starts at zero scale so that the first pop grows from nothing.
    if (go) go->transform().SetLocalScale(glm::vec3(0));
}

engine::async::Task<void> CountDownView::CountDown() {
    if (sequence_.IsActive()) sequence_.Complete();
    if (!go) return engine::async::Task<void>::CompletedTask();
    engine::scene::Transform& pop = go->transform();
    sequence_ = Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()));
    // An empty list still gives one pop, with OnStep receiving index 0 and true.
    const std::vector<std::string> shown = steps.empty() ? std::vector<std::string>{""} : steps;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        engine::scene::Ref<engine::ui::Text> text = label;
        const bool last = index + 1 == shown.size();
        engine::scene::Ref<CountDownView> self(this);
        // Runs later, as its step begins, so it carries its own copy of the text and Refs that it
        // tests.
        sequence_.AppendCallback([self, text, step = shown[index], index, last] {
            if (text) text->SetText(step);
            if (self) self->OnStep.Invoke(index, last);
        });
        // One step takes 0.1 + 0.3 + 0.3 = 0.7 s, so the four default steps take 2.8 s.
        sequence_.Append(Tweens::Scale(pop, 1.f, 0.1f).SetEase(Ease::OutQuad));
        sequence_.AppendInterval(0.3f);
        sequence_.Append(Tweens::Scale(pop, 0.f, 0.3f).SetEase(Ease::InQuad));
    }
    sequence_.SetTarget(&pop);
    return sequence_.AsTask();
}

}  // namespace gb::ui
