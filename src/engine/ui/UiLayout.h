#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/UiNode.h"
#include "engine/ui/UiPlacement.h"

namespace gb::engine::scene {
class GameObject;
class Transform;
}  // namespace gb::engine::scene

namespace gb::engine::ui {

class Canvas;
class RectTransform;

// All layout maths of the UI in one place: the canvas rectangle, a child's rectangle inside its
// parent's, the combined canvas-group state, and the pass that lays out a whole canvas in drawing
// order. An object without a RectTransform below a canvas stretches over its parent.
class UiLayout {
public:
    struct GroupState {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    // The canvas covers the screen; its pivot is its centre, so canvas-local points are relative
    // to the middle of the screen.
    static UiPlacement CanvasPlacement(const Canvas& canvas, glm::vec2 screenSize);
    // The placement of an element with `rect` (nullptr: stretch over the parent) and `transform`
    // inside its parent's placement.
    static UiPlacement ChildPlacement(const UiPlacement& parent, const RectTransform* rect,
                                      const scene::Transform& transform);
    // The placement of any object, computed from its outermost canvas down. Outside every canvas
    // the parent is the screen itself, one pixel per unit.
    static UiPlacement Resolve(const scene::GameObject& object);
    // The outermost canvas above or on the object, or nullptr.
    static Canvas* RootCanvas(const scene::GameObject& object);
    // Canvas groups from the object up, combined as the group rules say.
    static GroupState Groups(const scene::GameObject& object);
    static GroupState Combine(const GroupState& parent, const class CanvasGroup& group);

    // Every active object of the canvas, depth first in sibling order: the order to draw in (later
    // nodes on top) and, reversed, to hit-test in.
    static std::vector<UiNode> Collect(Canvas& canvas);
    // The same into `nodes`, replacing what it held: a caller that keeps the list allocates
    // nothing once it has grown.
    static void Collect(Canvas& canvas, std::vector<UiNode>& nodes);
};

}  // namespace gb::engine::ui
