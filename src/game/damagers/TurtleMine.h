#pragma once
#include "game/damagers/Mine.h"

namespace gb::damagers {

// The turtle's mine, dropped behind its car.
class TurtleMine : public Mine {
public:
    DamagerType Type() const override { return DamagerType::TurtleMine; }
};

}  // namespace gb::damagers
