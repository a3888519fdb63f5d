#pragma once
#include "engine/ui/UiPlacement.h"

namespace gb::engine::scene {
class GameObject;
}

namespace gb::engine::ui {

// One active object of a canvas, as the layout pass saw it this moment.
struct UiNode {
    scene::GameObject* object = nullptr;
    UiPlacement placement;
    float alpha = 1;             // product of the canvas groups above and on it
    bool interactable = true;    // every group above and on it is interactable
    bool blocksRaycasts = true;  // every group above and on it blocks raycasts
    int depth = 0;               // 0 for the canvas object itself
};

}  // namespace gb::engine::ui
