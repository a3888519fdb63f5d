/*
 * Replaces the engine's input with a replay's through two delivery filters, one for the pointer
 * and one for the keyboard. Each filter has its own cursor into its recorded list, and the cursors
 * only move forward, so the lists must be in frame order.
 */
#include "game/replay/InputPlayer.h"

#include "engine/app/Engine.h"

namespace gb::replay {
namespace {
// Puts in `events` the inputs of `recorded` from `next` on that belong to `frame`.
template <class Event, class Input>
void TakeFrame(std::vector<Event>& events, const std::vector<Input>& recorded, std::size_t& next, int frame) {
    // Live events are dropped here, even on frames with nothing recorded.
    events.clear();
    while (next < recorded.size() && recorded[next].frame < frame) ++next;
    // With recorded frames 3, 3 and 5, frame 3 yields two events, frame 4 none and frame 5 one.
    for (; next < recorded.size() && recorded[next].frame == frame; ++next) events.push_back(recorded[next].event);
}
}  // namespace

InputPlayer::InputPlayer(engine::app::Engine& engine, const Replay& replay) : engine_(engine), replay_(replay) {
    auto& clock = engine.clock();
    engine.pointer().SetDeliveryFilter([this, &clock](std::vector<engine::input::PointerEvent>& events) {
        TakeFrame(events, replay_.pointer, nextPointer_, clock.frameCount());
    });
    engine.keyboard().SetDeliveryFilter([this, &clock](std::vector<engine::input::KeyEvent>& events) {
        TakeFrame(events, replay_.keys, nextKey_, clock.frameCount());
    });
}

// The filters capture this object, so they must go before it does; the engine has to outlive it.
InputPlayer::~InputPlayer() {
    engine_.pointer().SetDeliveryFilter({});
    engine_.keyboard().SetDeliveryFilter({});
}

}  // namespace gb::replay
