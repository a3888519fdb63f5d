/*
 * Brings up the input module on a headless engine and turns what the provider raises into short
 * texts that tests can compare. The constructor installs and starts the module before it
 * subscribes, so a test body begins with everything running. A test then scripts the finger, calls
 * Frame and reads the list.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/ScriptedFinger.h"
#include "game/input/InputInstaller.h"
#include "game/input/InputProvider.h"
#include "game/input/Joystick.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::input::test {

// The input module on a headless engine, driven by a scripted finger, with every
// event it raises written down in order.
class InputFixture : public ::testing::Test {
protected:
    // The order matters: the installer is injected before it installs, and its bindings are in
    // place before the container starts and anything is resolved.
    InputFixture() {
        container.Bind<engine::di::SignalBus>().AsSingle();
        container.Inject(installer);
        installer.InstallBindings();
        container.Start();
        provider = &container.Resolve<IInputProvider>();
        joystick = &container.Resolve<Joystick>();
        Record(provider->OnTap(), "tap");
        Record(provider->OnPointerDown(), "down");
        Record(provider->OnPointerMove(), "move");
        Record(provider->OnPointerUp(), "up");
        RecordDrag(provider->OnDragStart(), "drag start");
        RecordDrag(provider->OnDrag(), "drag");
        RecordDrag(provider->OnDragEnd(), "drag end");
    }

    void Record(IInputProvider::PositionEvent& event, std::string name) {
        // name is captured by value because the handler is called long after this function has
        // returned.
        event.Subscribe([this, name](glm::vec2 at) { events.push_back(name + " " + Text(at)); });
    }
    void RecordDrag(IInputProvider::DragEvent& event, std::string name) {
        // Only the current position goes into the text; a test that needs the start or the deltas
        // subscribes for itself.
        event.Subscribe([this, name](const DragInfo& d) { events.push_back(name + " " + Text(d.CurrentPosition)); });
    }
    static std::string Text(glm::vec2 v) {
        // The cast drops fractions, so 105.7 reads as 105.
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }
    // Finger actions reach the game at the start of the next frame.
    void Frame(int frames = 1) { engine.Step(frames); }

    // Members are built in this order and destroyed in reverse: the container and the finger are
    // made from the engine and go before it.
    gb::test::HeadlessEngine engine;
    gb::test::EngineContainer container{engine};
    InputInstaller installer;
    IInputProvider* provider = nullptr;
    Joystick* joystick = nullptr;
    engine::input::ScriptedFinger finger{engine.engine->pointer()};
    std::vector<std::string> events;
};

}  // namespace gb::input::test
