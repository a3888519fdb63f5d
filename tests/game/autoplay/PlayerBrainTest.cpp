#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/autoplay/PlayerBrain.h"
#include "game/battle/Battle.h"
#include "game/bots/BotMovement.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/input/IInputProvider.h"
#include "game/input/Joystick.h"
#include "game/movement/PlayerInputProvider.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::autoplay {
namespace {

struct Drive {
    float travelled = 0;
    bool touched = false;   // the car heard the finger go down
    bool released = false;  // the car heard an attack request
};

// A few seconds of a duel with the brain's finger on the screen. The bot keeps still, so that
// whatever moves the player's car is the player's own driving.
Drive DriveDuel(bool inputEnabled) {
    battle::test::Battle battle(1);
    battle.bots().front()->gameObject().GetComponent<bots::BotMovement>()->SetEnabled(false);
    auto& app = battle.app();
    auto& inputProvider = app.Resolve<input::IInputProvider>();
    PlayerBrain brain(battle.host.engine->pointer(), app, app.Resolve<input::Joystick>(),
                      app.Resolve<spawning::ICharacterViewsProvider>(), {540, 960});
    cars::PlayerView& car = battle.player();
    auto* input = car.gameObject().GetComponent<movement::PlayerInputProvider>();
    const glm::vec3 start = car.transform().position();
    Drive drive;
    for (int frame = 0; frame < 240; ++frame) {
        // Kept off every frame: the level turns input on when its countdown ends.
        if (!inputEnabled) inputProvider.Disable();
        brain.Drive();
        battle.Step();
        drive.released |= input->WasReleased();
    }
    drive.touched = input->IsPressed();
    drive.travelled = glm::length(car.transform().position() - start);
    return drive;
}

TEST(PlayerBrain, DrivesAndAttacksThroughTheFinger) {
    const Drive drive = DriveDuel(true);
    EXPECT_TRUE(drive.touched);
    EXPECT_TRUE(drive.released) << "the brain never lifted the finger to attack";
    EXPECT_GT(drive.travelled, 3.0f);
}

// The brain has no other way to the car than the input path: with input off the car stays put.
TEST(PlayerBrain, WithInputDisabledTheCarDoesNotMove) {
    const Drive drive = DriveDuel(false);
    EXPECT_FALSE(drive.touched);
    EXPECT_FALSE(drive.released);
    EXPECT_LT(drive.travelled, 0.5f);
}

}  // namespace
}  // namespace gb::autoplay
