#pragma once
#include "game/specialweapons/MinethrowerWeapon.h"

namespace gb::specialweapons {

// Drops one mine `distance` behind the car; the attack ends when it lands.
class TurtleWeapon : public MinethrowerWeapon {
public:
    template <class V>
    static void Reflect(V& v) {
        MinethrowerWeapon::Reflect(v);
    }

protected:
    void FireMines() override;
};

}  // namespace gb::specialweapons
