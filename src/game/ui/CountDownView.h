#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/tools/Event.h"
#include "game/tools/InjectableView.h"

namespace gb::ui {

// The start-of-level count on the game window: each of `steps` ("3", "2", "1", "GO") pops out
// of nothing in the middle of the screen, holds and shrinks away.
class CountDownView : public tools::InjectableView<CountDownView> {
public:
    engine::scene::Ref<engine::scene::GameObject> go;
    engine::scene::Ref<engine::ui::Text> label;
    std::vector<std::string> steps{"3", "2", "1", "GO"};
    // Each step as it pops: its index and whether it is the last.
    tools::Event<std::size_t, bool> OnStep;

    void Awake() override;
    // Ends a count still running, then counts; the task ends with the count (at once when there
    // is nothing to pop).
    engine::async::Task<void> CountDown();

    template <class V>
    static void Reflect(V& v) {
        v("go", &CountDownView::go);
        v("label", &CountDownView::label);
        v("steps", &CountDownView::steps);
    }

private:
    engine::tween::Sequence sequence_{nullptr};
};

}  // namespace gb::ui
