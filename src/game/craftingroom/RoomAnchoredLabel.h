#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace gb::craftingroom {

// Keeps a label of the room (a crystal's level) on the screen over a point of the room, as the
// room's own camera sees it, so it stays upright and readable wherever the wheel turns it.
class RoomAnchoredLabel : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::RectTransform> label;
    engine::scene::Ref<engine::scene::GameObject> anchor;

    template <class V>
    static void Reflect(V& v) {
        v("label", &RoomAnchoredLabel::label);
        v("anchor", &RoomAnchoredLabel::anchor);
    }

    // The room's camera is the one of the crafting room this label is part of.
    void Start() override;
    void LateUpdate() override;

private:
    engine::scene::Ref<engine::render::Camera> camera_;
};

}  // namespace gb::craftingroom
