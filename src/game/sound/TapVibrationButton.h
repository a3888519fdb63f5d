#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::sound {

class GameSounds;

// A button that vibrates when clicked; each kind says how.
class TapVibrationButton : public engine::scene::Behaviour {
public:
    template <class V>
    static void Reflect(V&) {}

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    virtual void Vibrate() = 0;

protected:
    GameSounds& Sounds() const { return *gameSounds_; }

private:
    GameSounds* gameSounds_ = nullptr;
};

}  // namespace gb::sound
