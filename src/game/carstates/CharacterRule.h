#pragma once
#include "engine/scene/Ref.h"
#include "game/statemachine/Rule.h"

namespace gb::cars {
class CharacterView;
}

namespace gb::carstates {

// A rule about the car it sits in: the nearest car view above it, found when the car's
// template is instantiated.
class CharacterRule : public statemachine::Rule {
public:
    void FindReferences() override;

protected:
    cars::CharacterView& character() const;

private:
    engine::scene::Ref<cars::CharacterView> character_;
};

}  // namespace gb::carstates
