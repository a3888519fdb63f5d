/*
 * Gives states access to the car they sit under. FindReferences stores the nearest car view among
 * the parents, and derived states reach it through character() in Enter and Exit.
 */
#include "game/carstates/CharacterState.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/cars/CharacterView.h"

namespace gb::carstates {

// Needs a FindReferences that found a car; the reference is not checked here.
cars::CharacterView& CharacterState::character() const {
    return *character_;
}

void CharacterState::FindReferences() {
    // The base state looks up its own references too, so an override has to keep this call.
    State::FindReferences();
    character_ = gameObject().GetComponentInParent<cars::CharacterView>();
    if (!character_) engine::core::Log::Error("State on '" + gameObject().name() + "' is not below a car");
}

}  // namespace gb::carstates
