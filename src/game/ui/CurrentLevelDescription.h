/*
 * Declares a behaviour that receives its level source by injection and fills one text label from a
 * configurable pattern.
 */
#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace gb::levels {
class ILevelProvider;
}

namespace gb::ui {

// Names the current level on its first frame ("Level {0}").
class CurrentLevelDescription : public engine::scene::Behaviour {
public:
    std::string formattedString = "Level {0}";
    // May be unset; Start then writes nothing.
    engine::scene::Ref<engine::ui::Text> description;

    void Inject(engine::di::Injector& in) override;
    void Start() override;

    template <class V>
    static void Reflect(V& v) {
        v("formattedString", &CurrentLevelDescription::formattedString);
        v("description", &CurrentLevelDescription::description);
    }

private:
    // Filled by Inject, which has to run before Start reads the level number.
    levels::ILevelProvider* levelProvider_ = nullptr;
};

}  // namespace gb::ui
