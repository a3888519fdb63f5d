/*
 * Subscribes a handler to each of the provider's events at start and logs those whose switches are
 * on. The switches are read inside the handlers, at each event, so flipping one while the game
 * runs takes effect from the next event. The handlers capture this, so they must not outlive the
 * object: OnDestroy runs the undo steps that Start collected.
 */
#include "game/input/InputLogger.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace gb::input {
using engine::core::Log;

namespace {
std::string Text(glm::vec2 v) { return Format("({0:.2f}, {1:.2f})", v.x, v.y); }

// Subscribes and stores the matching undo in one step, which spares a token field per event. The
// undo holds the event by reference, so the provider must still exist when OnDestroy runs.
template <class E, class F>
void Listen(E& event, std::vector<std::function<void()>>& unsubscribe, F handler) {
    auto token = event.Subscribe(handler);
    unsubscribe.push_back([&event, token] { event.Unsubscribe(token); });
}
}  // namespace

void InputLogger::Inject(engine::di::Injector& in) { in(inputProvider_); }

void InputLogger::Start() {
    auto& p = *inputProvider_;
    Listen(p.OnTap(), unsubscribe_, [this](glm::vec2 at) {
        if (logTap) Log::Info(Format("<color=green>Input:</color> Tap at position: {0}", Text(at)));
    });
    Listen(p.OnPointerDown(), unsubscribe_, [this](glm::vec2 at) {
        if (logPointer) Log::Info(Format("<color=green>Input:</color> Pointer down at position: {0}", Text(at)));
    });
    Listen(p.OnPointerUp(), unsubscribe_, [this](glm::vec2 at) {
        if (logPointer) Log::Info(Format("<color=green>Input:</color> Pointer up at position: {0}", Text(at)));
    });
    Listen(p.OnPointerMove(), unsubscribe_, [this](glm::vec2 at) {
        // With logPointer alone only downs and ups are logged; with logPointerMove alone, nothing
        // is.
        if (logPointer && logPointerMove)
            Log::Info(Format("<color=green>Input:</color> Pointer move at position: {0}", Text(at)));
    });
    Listen(p.OnDragStart(), unsubscribe_, [this](const DragInfo& d) {
        if (logDrag) Log::Info(Format("<color=green>Input:</color> Drag start event, info: {0}", d.ToString()));
    });
    Listen(p.OnDragEnd(), unsubscribe_, [this](const DragInfo& d) {
        if (logDrag) Log::Info(Format("<color=green>Input:</color> Drag end event, info: {0}", d.ToString()));
    });
    Listen(p.OnDrag(), unsubscribe_, [this](const DragInfo& d) {
        if (logDrag && logDragMove) Log::Info(Format("<color=green>Input:</color> Drag event, info: {0}", d.ToString()));
    });
}

void InputLogger::OnDestroy() {
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    // Emptied so that a second call could not unsubscribe the same tokens again.
    unsubscribe_.clear();
}

}  // namespace gb::input
