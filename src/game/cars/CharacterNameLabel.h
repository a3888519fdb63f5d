#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/tools/Event.h"

namespace gb::combat {
class Entity;
struct Hit;
}  // namespace gb::combat

namespace gb::cars {

class CharacterView;

// The driver's name over a car. The anchor is a point above the car that turns with the main
// camera; the name is drawn where that point falls on the screen, so it stays upright,
// readable and the same size wherever the car drives. It disappears when the car dies.
class CharacterNameLabel : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::Text> nameText;
    engine::scene::Ref<engine::scene::GameObject> anchor;

    template <class V>
    static void Reflect(V& v) {
        v("nameText", &CharacterNameLabel::nameText);
        v("anchor", &CharacterNameLabel::anchor);
    }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::render::Camera* MainCamera();

    engine::scene::Ref<CharacterView> characterView_;
    engine::scene::Ref<engine::render::Camera> mainCamera_;
    engine::scene::Ref<combat::Entity> entity_;
    tools::Event<const combat::Hit&>::Token deathToken_ = 0;
};

}  // namespace gb::cars
