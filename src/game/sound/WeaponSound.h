#pragma once
#include "game/cars/CarType.h"
#include "game/sound/Audio.h"

namespace gb::sound {

// The shot or strike of one car type's weapon.
struct WeaponSound {
    cars::CarType type = cars::CarType::None;
    Audio sound;

    template <class V>
    static void Reflect(V& v) {
        v("type", &WeaponSound::type);
        v("sound", &WeaponSound::sound);
    }
};

}  // namespace gb::sound
