#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::cars {

// Where effects attach to a car: over its head, at its body and at its wheels.
class CharacterFxRoots : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> Head;
    engine::scene::Ref<engine::scene::GameObject> Body;
    engine::scene::Ref<engine::scene::GameObject> Feet;

    template <class V>
    static void Reflect(V& v) {
        v("Head", &CharacterFxRoots::Head);
        v("Body", &CharacterFxRoots::Body);
        v("Feet", &CharacterFxRoots::Feet);
    }
};

}  // namespace gb::cars
