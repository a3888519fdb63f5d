#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace gb::engine::input {

// One pointer event, in screen pixels with the origin at the bottom-left.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    glm::vec2 position;
    int fingers = 1;  // fingers on the screen after the event (a mouse counts as one)
};

// The game's one pointer: the mouse or the first finger in windowed runs, a scripted
// finger in headless runs and tests. Sources queue events; the engine delivers them
// at the start of the frame's input stage, so every listener sees them in one place
// of the frame.
class Pointer {
public:
    using Listener = std::function<void(const PointerEvent&)>;

    void Queue(const PointerEvent& event) { queued_.push_back(event); }
    // Sees, and may change, each frame's events just before they are applied: a recording keeps
    // them, a replay puts its own in their place.
    using DeliveryFilter = std::function<void(std::vector<PointerEvent>& events)>;
    void SetDeliveryFilter(DeliveryFilter filter) { filter_ = std::move(filter); }
    // Applies the queued events in order and tells the listeners; the engine calls it.
    void Deliver();

    int AddListener(Listener listener);
    void RemoveListener(int id);
    // Expires with the pointer: a listener kept by a service that may outlive the engine checks
    // it before removing itself.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    bool isDown() const { return down_; }
    // Went down during the last delivery, even if it has come up again since.
    bool wasPressedThisFrame() const { return pressedThisFrame_; }
    glm::vec2 position() const { return position_; }
    int fingers() const { return fingers_; }

private:
    std::vector<PointerEvent> queued_;
    std::vector<PointerEvent> delivering_;
    DeliveryFilter filter_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    bool down_ = false;
    bool pressedThisFrame_ = false;
    glm::vec2 position_{0};
    int fingers_ = 0;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace gb::engine::input
