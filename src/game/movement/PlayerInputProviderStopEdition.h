#pragma once
#include "engine/scene/Ref.h"
#include "game/movement/PointerListener.h"
#include "game/movement/ReleaseWindow.h"

namespace gb::movement {

class CharacterMovement;

// The hold-to-drive scheme: the car drives only while the finger is down, and lifting
// it is the attack request, visible in IsPressed for framesAmountBeforeDiscard + 1
// frames after the release.
class PlayerInputProviderStopEdition : public PointerListener {
public:
    int framesAmountBeforeDiscard = 5;
    engine::scene::Ref<CharacterMovement> characterMovement;

    template <class V>
    static void Reflect(V& v) {
        v("framesAmountBeforeDiscard", &PlayerInputProviderStopEdition::framesAmountBeforeDiscard);
        v("characterMovement", &PlayerInputProviderStopEdition::characterMovement);
    }

    bool IsPressed() const { return release_.IsOpen(); }

    void Update() override { release_.Tick(); }

protected:
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    ReleaseWindow release_;
};

}  // namespace gb::movement
