/*
 * Runs a state machine whose states are clips on one layer of an animation player. Awake finds the
 * player, drops transitions with unknown states and enters state 0. From then on the animation
 * system calls Evaluate, which takes the first transition in list order that Holds accepts and
 * hands its target to Enter. Triggers and bools live in two lists looked up by name, which game
 * code writes and Holds reads.
 */
#include "engine/anim/AnimationController.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::anim {
namespace {

bool LeavesAnyState(const ControllerTransition& transition) {
    return transition.from.empty() || transition.from == "Any";
}

}  // namespace

bool AnimationController::Get(const std::vector<Parameter>& list, std::string_view name) {
    for (const auto& each : list)
        if (each.name == name) return each.value;
    // A name that was never set reads as false, so a transition can wait for a bool to be false
    // without anyone having set it.
    return false;
}

void AnimationController::Set(std::vector<Parameter>& list, std::string_view name, bool value) {
    for (auto& each : list)
        if (each.name == name) {
            each.value = value;
            return;
        }
    list.push_back({std::string(name), value});
}

void AnimationController::SetTrigger(std::string_view name) {
    Set(triggers_, name, true);
}

void AnimationController::ResetTrigger(std::string_view name) {
    Set(triggers_, name, false);
}

void AnimationController::SetBool(std::string_view name, bool value) {
    Set(bools_, name, value);
}

bool AnimationController::GetBool(std::string_view name) const {
    return Get(bools_, name);
}

const std::string& AnimationController::CurrentStateName() const {
    static const std::string kNone;
    return current_ >= 0 ? states[current_].name : kNone;
}

int AnimationController::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimationController::Awake() {
    player_ = player.get();
    if (!player_) player_ = gameObject().GetComponent<AnimationPlayer>();
    if (!player_) player_ = &gameObject().AddComponent<AnimationPlayer>();
    // A transition that names a state the controller does not have is reported and left out.
    std::erase_if(transitions, [this](const ControllerTransition& t) {
        const bool known = IndexOf(t.to) >= 0 && (LeavesAnyState(t) || IndexOf(t.from) >= 0);
        if (!known)
            core::Log::Error("AnimationController on " + gameObject().name() + ": the transition from '" + t.from +
                             "' to '" + t.to + "' names an unknown state");
        return !known;
    });
    if (!states.empty()) Enter(0);
}

void AnimationController::OnEnable() {
    AnimationSystem::Of(app::Engine::Of(gameObject())).Add(*this);
}

void AnimationController::OnDisable() {
    // Leaving never makes the system: at shutdown it may be gone.
    if (auto* system = app::Engine::Of(gameObject()).FindService<AnimationSystem>()) system->Remove(*this);
}

bool AnimationController::Holds(const ControllerTransition& t) const {
    const int to = IndexOf(t.to);
    // An any-state transition is refused while its target is current, since it could otherwise
    // restart that state on each Evaluate. A transition that names the same state in from and to
    // is allowed and does restart it.
    if (LeavesAnyState(t) ? to == current_ : IndexOf(t.from) != current_) return false;
    if (!t.trigger.empty() && !Get(triggers_, t.trigger)) return false;
    if (!t.boolName.empty() && Get(bools_, t.boolName) != t.value) return false;
    if (t.atEnd) {
        const AnimationLayer& on = player_->layer(static_cast<std::size_t>(layer));
        // The clip that ended must be this state's own, so one that other code played on the layer
        // does not count. A clip that keeps looping never passes. A state without a clip passes at
        // once on its stopped layer, as null matches null.
        if (on.IsPlaying() || on.CurrentClip() != states[current_].clip.clip.get()) return false;
    }
    return true;
}

void AnimationController::Evaluate() {
    if (current_ < 0 || !player_) return;
    for (const auto& transition : transitions) {
        if (!Holds(transition)) continue;
        // Only the trigger of the transition taken is used up; others stay set until they are used
        // or reset.
        if (!transition.trigger.empty()) Set(triggers_, transition.trigger, false);
        Enter(IndexOf(transition.to));
        return;
    }
}

void AnimationController::Enter(int state) {
    current_ = state;
    AnimationLayer& on = player_->layer(static_cast<std::size_t>(layer));
    const ClipRef& clip = states[state].clip;
    if (!clip) {
        on.Stop();
        return;
    }
    // Entering a state always starts its clip over, even when it was the clip just played.
    on.Stop();
    // Without the Stop above, Play would return false while this same clip is still playing.
    on.Play(clip);
}

}  // namespace gb::engine::anim
