#pragma once
#include <functional>
#include <glm/ext/quaternion_exponential.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace gb::engine::tween {

// Interpolation of the values tweens animate: straight lines for numbers and vectors (eased
// progress beyond 0..1 overshoots), the shortest arc for rotations.
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    // The start of loop `n` of an incremental tween: each loop adds the change once more.
    static T LoopStart(const T& a, const T& b, int n) { return a + (b - a) * static_cast<float>(n); }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenMath<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    static glm::quat LoopStart(const glm::quat& a, const glm::quat& b, int n) {
        return glm::pow(b * glm::inverse(a), static_cast<float>(n)) * a;
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return b * a; }
};

// Tweens one value through a getter and a setter, from the value it has when it starts (or a
// given start) to an end value, or by an amount (relative).
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
        duration = seconds;
    }

    // Starts from `from` instead of the current value, and shows it at once.
    void SetFrom(const T& from) {
        start_ = from;
        hasStart_ = true;
        setter_(from);
    }
    // Turns the tween around: it starts from its end value (shown at once) and ends at the value
    // the target has now.
    bool FlipToFrom() override {
        T current = getter_();
        T from = relative_ ? TweenMath<T>::Add(current, end_) : end_;
        relative_ = false;
        end_ = current;
        SetFrom(from);
        return true;
    }
    bool SetRelative(bool relative) override {
        relative_ = relative;
        return true;
    }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (!hasStart_) start_ = getter_();
        if (relative_) end_ = TweenMath<T>::Add(start_, end_);
        relative_ = false;
    }
    void Apply(float eased, int loop) override {
        if (loopType == LoopType::Incremental && loop > 0) {
            T from = TweenMath<T>::LoopStart(start_, end_, loop);
            T to = TweenMath<T>::LoopStart(start_, end_, loop + 1);
            setter_(TweenMath<T>::Lerp(from, to, eased));
        } else {
            setter_(TweenMath<T>::Lerp(start_, end_, eased));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool hasStart_ = false;
    bool relative_ = false;
};

}  // namespace gb::engine::tween
