#pragma once
#include <cstdint>

#include "game/tutorials/Hint.h"

namespace gb::tutorials {

// "Let go to attack": ends when the finger is lifted.
class ReleaseHint : public Hint {
public:
    template <class V>
    static void Reflect(V& v) {
        Hint::Reflect(v);
    }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::uint64_t token_ = 0;
};

}  // namespace gb::tutorials
