#pragma once
#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace gb::engine::tween {

// A handle to a sequence (made by Tweens::Sequence). Its parts are placed before it starts
// playing; a tween placed in a sequence is driven by it and no longer by itself.
class Sequence : public Tween {
public:
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace gb::engine::tween
