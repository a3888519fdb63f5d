#pragma once
#include "game/weapons/FireStrategy.h"

namespace gb::weapons {

// An even fan: bullet i turns about world up by step x (i - h) degrees, with
// h = (numberOfBullets - 1) / 2 in whole numbers and step = maxAngle / h. An odd count is
// symmetric (5 over 30: -30, -15, 0, 15, 30); an even one leans right (4: -1, 0, 1, 2 steps).
class FanFireStrategy : public FireStrategy {
public:
    static constexpr int kMinBullets = 3;

    int numberOfBullets = 3;
    float maxAngle = 30;  // degrees

    template <class V>
    static void Reflect(V& v) {
        v("numberOfBullets", &FanFireStrategy::numberOfBullets);
        v("maxAngle", &FanFireStrategy::maxAngle);
    }

    // Throws ArgumentError for fewer than kMinBullets bullets, which leave no step.
    Volley GetDirections() const override;
};

}  // namespace gb::weapons
