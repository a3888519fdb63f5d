#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::combat {
class Entity;
class EntityProvider;
}  // namespace gb::combat

namespace gb::ui {

// Gives every car of the battle a health bar over it (minions, which belong to a car, get
// none). The bars are HUD elements of the window this sits on and go with it.
class HealthBarsView : public engine::scene::Behaviour {
public:
    std::string barTemplate = "UI/HealthBar";

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // A bar for the entity when it is a car; decided once the car has woken up.
    void Add(combat::Entity& entity);

    template <class V>
    static void Reflect(V& v) {
        v("barTemplate", &HealthBarsView::barTemplate);
    }

private:
    combat::EntityProvider* entityProvider_ = nullptr;
    tools::Event<combat::Entity&>::Token newEntityToken_ = 0;
    void MakeBar(combat::Entity& entity);

    std::vector<engine::scene::Ref<combat::Entity>> pending_;
    bool templateMissing_ = false;
};

}  // namespace gb::ui
