/*
 * Computes where UI elements land on the screen and how canvas groups affect them. Resolve and
 * Groups answer for a single object: they recurse to the top and combine results on the way back
 * down. Collect instead starts at a canvas and hands each parent's result to its children, which
 * avoids climbing again for every node. Both routes share ChildPlacement and the group rules in
 * Combine, so they must keep using these helpers to agree. No result is kept between calls.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace gb::engine::ui {
namespace {

// Translation, rotation (counter-clockwise radians) and scale, applied scale first.
glm::mat3 Affine(glm::vec2 translation, float radians, glm::vec2 scale) {
    // Most elements are not turned: no trigonometry for them (cos 0 and sin 0 are exact anyway).
    const bool turned = radians != 0;
    float c = turned ? std::cos(radians) : 1, s = turned ? std::sin(radians) : 0;
    glm::mat3 m(1.0f);
    // glm matrices are indexed by column: the first two hold the images of the local X and Y axes,
    // the third the translation.
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    m[2] = glm::vec3(translation, 1);
    return m;
}

// The turn of the object's local X axis within the XY plane: the part of a 3D rotation that a
// flat UI element can show.
float PlanarAngle(const glm::quat& rotation) {
    if (rotation == glm::quat(1, 0, 0, 0)) return 0;
    glm::vec3 x = rotation * glm::vec3(1, 0, 0);
    // When the X axis points straight along Z, as after a 90 degree turn about Y, it has no
    // direction left in the plane, so the element counts as unturned.
    if (std::abs(x.x) < 1e-9f && std::abs(x.y) < 1e-9f) return 0;
    return std::atan2(x.y, x.x);
}

// The canvas groups on one object combined onto `state`, in component order.
UiLayout::GroupState WithGroupsOf(const scene::GameObject& object, UiLayout::GroupState state) {
    // Each group is combined with the result of those before it, so a later group that ignores its
    // parents also discards earlier groups on the same object.
    object.ForEachCachedComponent<CanvasGroup>(
        [&](const CanvasGroup& group) { state = UiLayout::Combine(state, group); });
    return state;
}

UiPlacement ScreenPlacement(const scene::World& world) {
    UiPlacement screen;
    screen.size = Canvas::ScreenSize(world);
    screen.pivot = {0, 0};
    return screen;
}

// `t` laid out in its parents, from `canvas` (one of them, or none: the screen) down;
// recursive rather than gathering the chain, so that laying out every frame allocates nothing.
UiPlacement PlacementBelow(const scene::Transform& t, const Canvas* canvas) {
    // The recursion ends at the outermost canvas, whose own RectTransform and Transform are not
    // consulted. A canvas nested below it is laid out like an ordinary element.
    if (canvas && &t.gameObject() == &canvas->gameObject())
        return UiLayout::CanvasPlacement(*canvas, Canvas::ScreenSize(t.gameObject().world()));
    const scene::Transform* parent = t.parent();
    const UiPlacement above = parent ? PlacementBelow(*parent, canvas) : ScreenPlacement(t.gameObject().world());
    return UiLayout::ChildPlacement(above, t.gameObject().GetCachedComponent<RectTransform>(), t);
}

void CollectChildren(scene::GameObject& object, const UiNode& parent, std::vector<UiNode>& out) {
    for (scene::Transform* childTransform : object.transform().children()) {
        scene::GameObject& child = childTransform->gameObject();
        // Skipping an inactive child drops its whole subtree, since the recursion below is not
        // reached.
        if (!child.activeInHierarchy()) continue;
        const UiLayout::GroupState state =
            WithGroupsOf(child, {parent.alpha, parent.interactable, parent.blocksRaycasts});
        UiNode node;
        node.object = &child;
        node.placement =
            UiLayout::ChildPlacement(parent.placement, child.GetCachedComponent<RectTransform>(), *childTransform);
        node.alpha = state.alpha;
        node.interactable = state.interactable;
        node.blocksRaycasts = state.blocksRaycasts;
        node.depth = parent.depth + 1;
        out.push_back(node);
        // The parent is already in the list, so its children draw over it. `node` is a local copy
        // on purpose: a reference into `out` would dangle once the vector grows.
        CollectChildren(child, node, out);
    }
}

}  // namespace

UiPlacement UiLayout::CanvasPlacement(const Canvas& canvas, glm::vec2 screenSize) {
    float factor = canvas.scaler.ScaleFactor(screenSize);
    UiPlacement placement;
    // Dividing by the factor gives the size in canvas units: a 1920x1080 screen at factor 2 is
    // 960x540 units, and local (480, 270) maps to 960 + 480 * 2 = 1920 and 540 + 270 * 2 = 1080.
    placement.size = screenSize / factor;
    placement.pivot = {0.5f, 0.5f};
    placement.toScreen = Affine(screenSize * 0.5f, 0, glm::vec2(factor));
    return placement;
}

UiPlacement UiLayout::ChildPlacement(const UiPlacement& parent, const RectTransform* rect,
                                     const scene::Transform& transform) {
    // These defaults span the parent exactly: anchors at opposite corners and nothing added to the
    // size.
    glm::vec2 anchorMin = rect ? rect->anchorMin : glm::vec2(0);
    glm::vec2 anchorMax = rect ? rect->anchorMax : glm::vec2(1);
    glm::vec2 sizeDelta = rect ? rect->sizeDelta : glm::vec2(0);
    glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
    glm::vec2 anchored = rect ? rect->anchoredPosition : glm::vec2(0);

    core::Rect area = parent.localRect();
    glm::vec2 origin(area.x, area.y);
    glm::vec2 lo = origin + anchorMin * parent.size;
    glm::vec2 hi = origin + anchorMax * parent.size;

    UiPlacement placement;
    // For a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 180; a sizeDelta of -250
    // would go negative and is held at 0.
    placement.size = glm::max(hi - lo + sizeDelta, glm::vec2(0));
    placement.pivot = pivot;
    glm::vec2 offset(transform.localPosition());
    // The reference point lies between the anchors in proportion to the pivot: with lo -100, hi
    // 100 and pivot 0.25 it is -50. When the anchors coincide, the pivot term vanishes.
    glm::vec2 pivotInParent = lo + (hi - lo) * pivot + anchored + offset;
    glm::vec2 scale(transform.localScale());
    // The order matters: a local point is first scaled, turned and moved into the parent's space,
    // then taken to the screen by the parent's matrix. Scale therefore stays out of `size` but
    // carries on to descendants.
    placement.toScreen = parent.toScreen * Affine(pivotInParent, PlanarAngle(transform.localRotation()), scale);
    return placement;
}

Canvas* UiLayout::RootCanvas(const scene::GameObject& object) {
    Canvas* root = nullptr;
    // The loop runs on to the top without stopping at a match, so the last canvas found is the
    // outermost one.
    for (const scene::Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetCachedComponent<Canvas>()) root = canvas;
    return root;
}

UiPlacement UiLayout::Resolve(const scene::GameObject& object) {
    return PlacementBelow(object.transform(), RootCanvas(object));
}

UiLayout::GroupState UiLayout::Combine(const GroupState& parent, const CanvasGroup& group) {
    // Alpha 0.8 below a parent at 0.5 gives 0.4, but stays 0.8 when the group ignores its parents.
    // A flag that is off above can likewise be on again here.
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {parent.alpha * group.alpha, parent.interactable && group.interactable,
            parent.blocksRaycasts && group.blocksRaycasts};
}

UiLayout::GroupState UiLayout::Groups(const scene::GameObject& object) {
    // From the top down, recursively rather than gathering the chain: hit tests allocate nothing.
    const scene::Transform* parent = object.transform().parent();
    return WithGroupsOf(object, parent ? Groups(parent->gameObject()) : GroupState{});
}

std::vector<UiNode> UiLayout::Collect(Canvas& canvas) {
    std::vector<UiNode> nodes;
    Collect(canvas, nodes);
    return nodes;
}

void UiLayout::Collect(Canvas& canvas, std::vector<UiNode>& nodes) {
    // Clearing comes before the activity check, so an inactive canvas yields an empty list and not
    // the previous nodes.
    nodes.clear();
    scene::GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    // Groups on objects above the canvas count too; the walk below only adds those of the
    // descendants.
    GroupState state = Groups(root);
    UiNode node;
    node.object = &root;
    node.placement = CanvasPlacement(canvas, Canvas::ScreenSize(root.world()));
    node.alpha = state.alpha;
    node.interactable = state.interactable;
    node.blocksRaycasts = state.blocksRaycasts;
    nodes.push_back(node);
    CollectChildren(root, node, nodes);
}

}  // namespace gb::engine::ui
