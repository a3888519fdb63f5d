#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::anim {

class AnimationPlayer;

// A named state and the clip it plays.
struct ControllerState {
    std::string name;
    ClipRef clip;

    template <class V>
    static void Reflect(V& v) {
        v("name", &ControllerState::name);
        v("clip", &ControllerState::clip);
    }
};

// A way from one state to another, taken when all its conditions hold: its trigger is set (and is then
// used up), its bool has its value, and, with `atEnd`, the state's clip has played to its end.
// `from` "Any" (or empty) leaves any state but the target itself.
struct ControllerTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool value = true;
    bool atEnd = false;

    template <class V>
    static void Reflect(V& v) {
        v("from", &ControllerTransition::from);
        v("to", &ControllerTransition::to);
        v("trigger", &ControllerTransition::trigger);
        v("bool", &ControllerTransition::boolName);
        v("value", &ControllerTransition::value);
        v("atEnd", &ControllerTransition::atEnd);
    }
};

// A small state machine over a player's layer: it starts in its first state, and in each animation
// stage, before the players advance, takes at most one transition from the current state and plays
// the new state's clip from its start. Game code sets triggers and bools and reads the state's name.
//   { "type": "AnimationController",
//     "states": [ { "name": "Idle", "clip": "Animations/HandsIdle" }, { "name": "Arms_Smash", "clip": ... } ],
//     "transitions": [ { "from": "Idle", "to": "Arms_Smash", "trigger": "Smash" },
//                      { "from": "Arms_Smash", "to": "Idle", "atEnd": true } ] }
class AnimationController : public scene::Behaviour {
public:
    std::vector<ControllerState> states;
    std::vector<ControllerTransition> transitions;
    scene::Ref<AnimationPlayer> player;  // this object's player when unset
    int layer = 0;

    template <class V>
    static void Reflect(V& v) {
        v("states", &AnimationController::states);
        v("transitions", &AnimationController::transitions);
        v("player", &AnimationController::player);
        v("layer", &AnimationController::layer);
    }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // The current state's name; empty before the controller woke or without states.
    const std::string& CurrentStateName() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The controller's part of the animation stage: one transition at most.
    void Evaluate();

private:
    struct Parameter {
        std::string name;
        bool value = false;
    };
    static bool Get(const std::vector<Parameter>& list, std::string_view name);
    static void Set(std::vector<Parameter>& list, std::string_view name, bool value);

    int IndexOf(std::string_view name) const;
    bool Holds(const ControllerTransition& transition) const;
    void Enter(int state);

    std::vector<Parameter> triggers_;
    std::vector<Parameter> bools_;
    AnimationPlayer* player_ = nullptr;
    int current_ = -1;
};

}  // namespace gb::engine::anim
