#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/tools/Event.h"

namespace gb::engine::ui {
class Text;
}

namespace gb::ui {

// A number label that counts up (or down) to each new amount over `speed` seconds instead of
// jumping, and tells AnimationComplete when it gets there.
class AnimatedValue : public engine::scene::Behaviour {
public:
    std::int32_t amount = 0;
    std::int32_t curValue = 0;
    float speed = 1;
    tools::Event<> AnimationComplete;

    void Awake() override;
    float TimeToAnimate() const { return speed; }
    void Add(std::int32_t delta);
    std::int32_t Value() const { return amount; }
    void SetValue(std::int32_t value) { Add(value - amount); }

    template <class V>
    static void Reflect(V& v) {
        v("amount", &AnimatedValue::amount);
        v("curValue", &AnimatedValue::curValue);
        v("speed", &AnimatedValue::speed);
    }

private:
    void ShowNumber(std::int32_t number);
    engine::ui::Text* label_ = nullptr;
};

}  // namespace gb::ui
