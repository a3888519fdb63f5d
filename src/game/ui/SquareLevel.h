#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/IconView.h"

namespace gb::ui {

// One square of the level progress bar: a passed, the current or a future level, with the
// animal of the crystal its level grants.
class SquareLevel : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> prev, next, current;
    engine::scene::Ref<engine::scene::GameObject> gift;
    engine::scene::Ref<engine::ui::Image> giftImage;
    engine::scene::Ref<IconView> animalImage;
    engine::scene::Ref<engine::scene::GameObject> animal;

    template <class V>
    static void Reflect(V& v) {
        v("prev", &SquareLevel::prev);
        v("next", &SquareLevel::next);
        v("current", &SquareLevel::current);
        v("gift", &SquareLevel::gift);
        v("giftImage", &SquareLevel::giftImage);
        v("animalImage", &SquareLevel::animalImage);
        v("animal", &SquareLevel::animal);
    }
};

}  // namespace gb::ui
