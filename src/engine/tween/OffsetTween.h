#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/TweenCore.h"

namespace gb::engine::tween {

// A tween that wobbles a 3D value around the value it had when it started and leaves it exactly
// there at the end: punches and shakes of position, rotation and scale.
class OffsetTween : public TweenCore {
public:
    // Shows the base value plus an offset.
    using Applier = std::function<void(const glm::vec3& offset)>;
    // Reads the base value when the tween starts and returns how to show offsets from it.
    using Binder = std::function<Applier()>;

    OffsetTween(Binder binder, float seconds) : binder_(std::move(binder)) {
        duration = seconds;
        ease = Ease::Linear;
    }

protected:
    // The offset at progress p (0..1); 0 at both ends.
    virtual glm::vec3 Offset(float p) const = 0;

    void Startup() override { apply_ = binder_(); }
    void Apply(float eased, int) override {
        if (apply_) apply_(eased >= 1 ? glm::vec3(0) : Offset(eased));
    }

private:
    Binder binder_;
    Applier apply_;
};

}  // namespace gb::engine::tween
