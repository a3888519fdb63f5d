#pragma once
#include "engine/scene/Routine.h"
#include "game/movement/PointerListener.h"
#include "game/movement/ReleaseWindow.h"

namespace gb::movement {

// The player's attack request: lifting the finger. A release stays visible in
// WasReleased for framesAmountBeforeDiscard + 1 frames after the frame it happened in,
// so the state machine cannot miss it. The first touch also sets IsPressed for good:
// the player's car starts driving then and never stops.
class PlayerInputProvider : public PointerListener {
public:
    int framesAmountBeforeDiscard = 5;
    float timeBetweenShots = 0.5f;  // seconds, with automaticAttack
    // Shoot on a timer from the first touch instead of on each release.
    bool automaticAttack = false;

    template <class V>
    static void Reflect(V& v) {
        v("framesAmountBeforeDiscard", &PlayerInputProvider::framesAmountBeforeDiscard);
        v("timeBetweenShots", &PlayerInputProvider::timeBetweenShots);
        v("automaticAttack", &PlayerInputProvider::automaticAttack);
    }

    bool WasReleased() const { return release_.IsOpen(); }
    bool IsPressed() const { return isPressed_; }

    void Update() override { release_.Tick(); }
    void OnDisable() override { shooting_ = {}; }  // a disabled behaviour's routines end

protected:
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    engine::scene::Routine Shoot();

    ReleaseWindow release_;
    engine::scene::RoutineHandle shooting_;
    bool isPressed_ = false;
};

}  // namespace gb::movement
