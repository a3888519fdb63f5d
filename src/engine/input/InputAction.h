#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/input/InputActionData.h"

namespace gb::engine::input {

// One action of an input-action asset. Handlers of one phase run in subscription order.
class InputAction {
public:
    using Handler = std::function<void(InputAction&)>;

    explicit InputAction(const InputActionData& data) : data_(data) {}

    const std::string& name() const { return data_.name; }
    const InputActionData& data() const { return data_; }
    bool enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    // Stops the action; a press in progress is forgotten without a cancel.
    void Disable();

    // The action's value: the pointer position for position bindings.
    glm::vec2 ReadValue() const { return value_; }

    int SubscribePerformed(Handler handler);
    int SubscribeCanceled(Handler handler);
    void Unsubscribe(int id);

    // Raised by the asset as pointer events arrive.
    void Perform(glm::vec2 value);
    void Cancel();

    // What the action's bindings read.
    std::vector<InputBindingData> bindings;
    // Tap bookkeeping: when and where the press of a tap began.
    bool pressed = false;
    float pressTime = 0;
    glm::vec2 pressPosition{0};

private:
    struct Subscription {
        int id;
        bool performed;
        Handler handler;
    };
    void Raise(bool performed);

    InputActionData data_;
    bool enabled_ = false;
    glm::vec2 value_{0};
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
};

}  // namespace gb::engine::input
