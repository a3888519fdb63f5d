#pragma once
#include <cstdint>

#include "game/tutorials/Hint.h"

namespace gb::tutorials {

// "Drag to steer": ends with the first drag update; a press alone does not end it.
class MovementHint : public Hint {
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
