#pragma once
#include <type_traits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace gb::tools {

// Keeps the first object carrying a T alive across scene changes and removes any
// later one, so exactly one T survives. T may be the deriving class itself:
// `class MusicPlayer : public DontDestroyOnLoadObjectSingle<MusicPlayer>`.
template <class T>
class DontDestroyOnLoadObjectSingle : public engine::scene::Behaviour {
public:
    void Awake() override {
        static_assert(std::is_base_of_v<engine::scene::Behaviour, T>, "T must be a behaviour");
        auto& world = gameObject().world();
        if (world.template FindObjectsOfType<T>(true).size() == 1) {
            world.DontDestroyOnLoad(gameObject());
        } else {
            // Awake runs while the object is still being attached or activated;
            // the deferred destroy takes it down once that work is over, this stage.
            world.Destroy(gameObject());
        }
    }
};

}  // namespace gb::tools
