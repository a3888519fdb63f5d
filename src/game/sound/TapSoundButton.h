#pragma once
#include "game/sound/TapSound.h"

namespace gb::sound {

// Taps when the button on the same object is clicked.
class TapSoundButton : public TapSound {
public:
    template <class V>
    static void Reflect(V& v) {
        TapSound::Reflect(v);
    }

    void Start() override;
};

}  // namespace gb::sound
