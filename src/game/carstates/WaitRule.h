#pragma once
#include <optional>

#include "game/carstates/CharacterRule.h"
#include "game/carstates/Countdown.h"
#include "game/tools/Event.h"

namespace gb::statemachine {
class State;
class StateMachine;
}  // namespace gb::statemachine

namespace gb::carstates {

// Ends a timed effect: whenever the car's effect machine enters a state this rule waits for,
// the rule turns invalid and becomes valid again once that state's duration has passed. The
// wait runs on game time whether or not the rule's own object is active.
class WaitRule : public CharacterRule {
public:
    bool IsValid() const override { return countdown_.IsOver(); }

    void FindReferences() override;
    void OnDestroy() override;

protected:
    // The seconds to wait when the machine has just entered `state`; nothing for other states.
    virtual std::optional<float> WaitFor(const statemachine::State& state) const = 0;

private:
    void OnStateChanged(statemachine::State& state);

    engine::scene::Ref<statemachine::StateMachine> effectMachine_;
    tools::Event<statemachine::State&>::Token subscription_ = 0;
    Countdown countdown_;
};

}  // namespace gb::carstates
