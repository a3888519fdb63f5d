#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace gb::engine::tween {

// A timeline of tweens and callbacks placed at times: appended one after another, joined to the
// start of the last one, inserted at a time, or prepended (moving everything later). The
// sequence's own ease, loops and delay apply to the timeline as a whole; a child's delay counts
// inside its slot and an endless child plays once. Callbacks fire when the timeline passes their
// time going forward.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Prepend(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);
    void PrependCallback(std::function<void()> callback);

protected:
    void Apply(float eased, int loop) override;
    void OnRewound() override;
    void OnKilled() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };
    void CheckOpen() const;
    std::shared_ptr<TweenCore> Adopt(std::shared_ptr<TweenCore> tween) const;
    void Place(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
    void ShiftAll(double seconds);
    static double Span(const Item& item);
    void GoBackTo(double time);

    std::vector<Item, async::FrameAllocatorOf<Item>> items_;  // by start time, then insertion
    double lastStart_ = 0;                                    // where the last added tween starts, for Join
    double previousTime_ = -1;
    int previousLoop_ = 0;
};

}  // namespace gb::engine::tween
