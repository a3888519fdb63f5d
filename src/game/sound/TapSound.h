#pragma once
#include "engine/scene/Behaviour.h"
#include "game/sound/Audio.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::sound {

class GameSounds;

// The tap a control makes: its own sound (when it names a clip), or the game's tap.
class TapSound : public engine::scene::Behaviour {
public:
    Audio overrideSound;

    template <class V>
    static void Reflect(V& v) {
        v("overrideSound", &TapSound::overrideSound);
    }

    void Inject(engine::di::Injector& in) override;
    void Tap();

private:
    GameSounds* gameSounds_ = nullptr;
};

}  // namespace gb::sound
