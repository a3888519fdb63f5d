#pragma once
#include <bitset>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/input/Key.h"

namespace gb::engine::input {

// A key going down or coming up.
struct KeyEvent {
    Key key;
    bool down;
};

// Which keys are held and which went down this frame. Sources queue events (the platform, a
// scripted keyboard); the engine delivers them once per frame, at the same point as the pointer's,
// so "this frame" means the same to everyone who asks during the frame.
class Keyboard {
public:
    void Queue(const KeyEvent& event) { queued_.push_back(event); }
    // Sees, and may change, each frame's events just before they are applied (recording, replaying).
    using DeliveryFilter = std::function<void(std::vector<KeyEvent>& events)>;
    void SetDeliveryFilter(DeliveryFilter filter) { filter_ = std::move(filter); }
    // Forgets last frame's presses and applies the queued events in order; the engine calls it.
    void Deliver();

    bool IsHeld(Key key) const { return held_.test(Index(key)); }
    // Went down since the last delivery, even if it has come up again since: a quick tap between
    // two frames still counts.
    bool WasPressedThisFrame(Key key) const { return pressed_.test(Index(key)); }
    bool isCtrlHeld() const { return IsHeld(Key::LeftCtrl) || IsHeld(Key::RightCtrl); }
    bool isAltHeld() const { return IsHeld(Key::LeftAlt) || IsHeld(Key::RightAlt); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::vector<KeyEvent> queued_;
    DeliveryFilter filter_;
    std::bitset<kKeys> held_;
    std::bitset<kKeys> pressed_;
};

}  // namespace gb::engine::input
