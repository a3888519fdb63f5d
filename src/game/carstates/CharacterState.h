#pragma once
#include "engine/scene/Ref.h"
#include "game/statemachine/State.h"

namespace gb::cars {
class CharacterView;
}

namespace gb::carstates {

// A state of the car it sits in: the nearest car view above it, found when the car's
// template is instantiated.
class CharacterState : public statemachine::State {
public:
    void FindReferences() override;

protected:
    cars::CharacterView& character() const;

private:
    engine::scene::Ref<cars::CharacterView> character_;
};

}  // namespace gb::carstates
