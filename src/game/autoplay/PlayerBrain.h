#pragma once
#include <glm/vec2.hpp>

#include "engine/input/ScriptedFinger.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class Container;
}
namespace gb::engine::scene {
class GameObject;
}
namespace gb::cars {
class PlayerView;
}
namespace gb::bots {
class ChaseNearestEnemyBehaviour;
}
namespace gb::input {
class Joystick;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::autoplay {

// Drives the player's car the way a thumb does: it never moves the car itself. It puts a finger
// down on the screen, drags it toward where the bots' chase-the-nearest behaviour (riding on the
// player's car) wants to go, and lifts it to attack when an enemy is where a bot would sense one.
// Lifting the finger is the attack; the next touch starts a new drag.
class PlayerBrain {
public:
    // How far the finger drags from where it went down, in pixels: well past the dead zone.
    static constexpr float kReach = 150;
    // An enemy is attacked once inside the sphere a bot senses enemies in: this far ahead of the
    // car, with this radius.
    static constexpr float kSenseAhead = 4;
    static constexpr float kSenseRadius = 9;
    static constexpr int kLiftedFrames = 2;
    static constexpr int kFramesBetweenAttacks = 20;
    // A finger down this long without the joystick taking it (input was off, or it landed on
    // the UI) is lifted and put down again.
    static constexpr int kUntakenFrames = 10;

    PlayerBrain(engine::input::Pointer& pointer, engine::di::Container& container, input::Joystick& joystick,
                spawning::ICharacterViewsProvider& views, glm::vec2 screenSize);

    // Moves the finger for the frame about to run; lifts it when there is no living player car.
    void Drive();
    // Takes the finger off the screen (the battle is over, or a button is to be pressed).
    void LetGo();

private:
    bots::ChaseNearestEnemyBehaviour* TargetingFor(cars::PlayerView& car);
    bool EnemyInReach(const cars::PlayerView& car) const;

    engine::input::ScriptedFinger finger_;
    engine::di::Container& container_;
    input::Joystick& joystick_;
    spawning::ICharacterViewsProvider& views_;
    glm::vec2 anchor_;
    engine::scene::Ref<cars::PlayerView> car_;
    engine::scene::Ref<engine::scene::GameObject> targeting_;
    int liftedFor_ = 0;
    int downFor_ = 0;
    int sinceAttack_ = 0;
};

}  // namespace gb::autoplay
