#pragma once
#include "game/sound/TapSound.h"

namespace gb::sound {

// Taps when the toggle on the same object changes.
class TapSoundToggle : public TapSound {
public:
    template <class V>
    static void Reflect(V& v) {
        TapSound::Reflect(v);
    }

    void Start() override;
};

}  // namespace gb::sound
