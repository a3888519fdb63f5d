/*
 * Gives rules access to the car they sit under. FindReferences looks up the parents once and
 * stores the result, which character() then hands to the derived rules.
 */
#include "game/carstates/CharacterRule.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/cars/CharacterView.h"

namespace gb::carstates {

// Needs a FindReferences that found a car; the reference is not checked here.
cars::CharacterView& CharacterRule::character() const {
    return *character_;
}

void CharacterRule::FindReferences() {
    character_ = gameObject().GetComponentInParent<cars::CharacterView>();
    if (!character_) engine::core::Log::Error("Rule on '" + gameObject().name() + "' is not below a car");
}

}  // namespace gb::carstates
