/*
 * Copies delivered input into a replay through delivery filters that leave the events themselves
 * unchanged, so the game still receives them.
 */
#include "game/replay/InputRecorder.h"

#include "engine/app/Engine.h"

namespace gb::replay {

// The filters keep a reference to the replay, which must outlive the recorder.
InputRecorder::InputRecorder(engine::app::Engine& engine, Replay& into) : engine_(engine) {
    auto& clock = engine.clock();
    engine.pointer().SetDeliveryFilter([&clock, &into](std::vector<engine::input::PointerEvent>& events) {
        for (const auto& event : events) into.pointer.push_back({clock.frameCount(), event});
    });
    engine.keyboard().SetDeliveryFilter([&clock, &into](std::vector<engine::input::KeyEvent>& events) {
        for (const auto& event : events) into.keys.push_back({clock.frameCount(), event});
    });
}

// Empty filters replace the ones that refer to the replay.
InputRecorder::~InputRecorder() {
    engine_.pointer().SetDeliveryFilter({});
    engine_.keyboard().SetDeliveryFilter({});
}

}  // namespace gb::replay
