#pragma once
#include "game/weapons/FireStrategy.h"

namespace gb::weapons {

// numberOfBullets shots, each turned about world up by its own random angle within
// [-maxAngle, maxAngle] degrees.
class RandomFanFireStrategy : public FireStrategy {
public:
    int numberOfBullets = 3;
    float maxAngle = 30;  // degrees

    template <class V>
    static void Reflect(V& v) {
        v("numberOfBullets", &RandomFanFireStrategy::numberOfBullets);
        v("maxAngle", &RandomFanFireStrategy::maxAngle);
    }

    Volley GetDirections() const override;
};

}  // namespace gb::weapons
