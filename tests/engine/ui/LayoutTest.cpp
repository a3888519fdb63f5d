/*
 * Checks how canvas units become screen pixels, then how rectangles nest. The scaler cases use
 * plain values, while the rest build elements under the fixture's canvas, change a RectTransform
 * or transform, and ask for a placement again. Expected rectangles are in screen pixels with y
 * pointing up from the bottom-left corner, whereas sizes and offsets are set in canvas units, two
 * to a pixel. The last test covers the walk that turns the object tree into a drawing list.
 */
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiLayout.h"

namespace gb::engine::ui::testing {
namespace {

// The width and height ratios against 1080x1920 are combined as powers, widthRatio^(1-match) *
// heightRatio^match. At 2160x1920 with match 0.5 that is 2^0.5 * 1^0.5 = sqrt(2), where a plain
// average would give 1.5.
TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2400}, 0, 1},      // a taller phone, matched on width
        {{1080, 2400}, 1, 1.25f},  // matched on height
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{0, 960}, 0.5f, 1},    // a screen not there yet
        {{540, 960}, 7, 0.5f},  // match is kept within 0..1
    };
    for (const auto& c : cases) {
        CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-5) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiTest, TheCanvasCoversTheScreenInReferenceUnits) {
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas.Size(), glm::vec2(1080, 1920));
    ExpectRect(UiLayout::Resolve(canvas.gameObject()).ScreenRect(), {0, 0, 540, 960});
}

// Worked through for "centred": the anchor is (540, 960) units, the offset moves the pivot to
// (640, 1010), and half the size back from there gives a corner at (540, 960), or pixel (270,
// 480). When the anchors are apart, sizeDelta is added to the span between them, so -40 on a 1080
// wide parent leaves 1040 units, or 520 pixels.
TEST_F(UiTest, AnchorsPivotsAndSizesPlaceElementsInTheirParent) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        core::Rect expected;  // screen pixels, half the canvas units
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {270, 480, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {5, 10, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}, {440, 910, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {10, 10, 520, 940}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {0, 0, 540, 100}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}, {270, 430, 100, 50}},
        {"size never negative", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {-50, 100}, {0, 0, 0, 50}},
    };
    for (const auto& c : cases) {
        // ExpectRect reports failures at its own lines, so the trace is what tells which case went
        // wrong.
        SCOPED_TRACE(c.name);
        auto& rect = *Element(c.name).GetComponent<RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchored;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.Placement().ScreenRect(), c.expected);
    }
}

TEST_F(UiTest, ChildrenFollowTheirParentsRectangleScaleRotationAndOffset) {
    auto& panel = Element("Panel", nullptr, {400, 400});
    auto& panelRect = *panel.GetComponent<RectTransform>();
    auto& badge = Element("Badge", &panel, {100, 100});
    auto& badgeRect = *badge.GetComponent<RectTransform>();
    // The panel spans 400 units around (540, 960), so its corner is (740, 1160). The badge is
    // centred there and starts at (690, 1110), which is pixel (345, 555).
    badgeRect.SetAnchors({1, 1}, {1, 1});  // the panel's top-right corner
    ExpectRect(badgeRect.Placement().ScreenRect(), {345, 555, 50, 50});

    panel.transform().SetLocalScale({2, 2, 1});  // around the panel's pivot, the screen centre
    ExpectRect(badgeRect.Placement().ScreenRect(), {420, 630, 100, 100});
    // Half a pixel per unit from the canvas times the panel's scale of 2 gives one pixel per unit.
    EXPECT_EQ(badgeRect.Placement().pixelScale(), glm::vec2(1, 1));
    panel.transform().SetLocalScale({1, 1, 1});

    panel.transform().SetLocalPosition({-100, 0, 0});  // an animated offset moves the whole panel
    ExpectRect(badgeRect.Placement().ScreenRect(), {295, 555, 50, 50});
    panel.transform().SetLocalPosition({0, 0, 0});

    // The corner offset (200, 200) turns into (-200, 200), so the badge's centre lands on pixel
    // (170, 580). The point (370, 580), its centre before the turn, must no longer hit.
    panel.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    auto placement = badgeRect.Placement();
    EXPECT_NEAR(placement.rotation(), 90, 1e-3);
    ExpectRect(placement.ScreenRect(), {145, 555, 50, 50});
    EXPECT_TRUE(placement.Contains({170, 580}));
    EXPECT_FALSE(placement.Contains({370, 580}));

    // The rotation is undone first so that only the zero scale is at work. Such a scale has no
    // inverse, so the result is an empty optional even for the screen centre, where the panel
    // sits.
    panelRect.sizeDelta = {0, 0};
    panel.transform().SetLocalEulerAngles({0, 0, 0});
    panel.transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(badgeRect.Placement().ScreenToLocal({270, 480})) << "a collapsed element maps no point";
}

TEST_F(UiTest, ObjectsWithoutARectStretchOverTheirParent) {
    auto& panel = Element("Panel", nullptr, {400, 200});
    // Created directly because Element would add the RectTransform that this case has to do
    // without.
    scene::GameObject& group = host.world().CreateGameObject("Group");
    group.transform().SetParent(&panel.transform(), false);
    ExpectRect(UiLayout::Resolve(group).ScreenRect(), {170, 430, 200, 100});
}

TEST_F(UiTest, ScreenAndLocalPointsConvertBothWays) {
    auto& element = Element("Element", nullptr, {200, 100}, {100, 50});
    element.transform().SetLocalScale({2, 1, 1});
    auto placement = element.GetComponent<RectTransform>()->Placement();
    // Local points are measured from the element's centre, at pixel (320, 505). A unit is 0.5 * 2
    // = 1 pixel across and 0.5 pixels up, so (25, -10) moves by (25, -5).
    glm::vec2 screen = placement.LocalToScreen({25, -10});
    EXPECT_EQ(screen, glm::vec2(320 + 25, 505 - 5));
    auto local = placement.ScreenToLocal(screen);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 25, 1e-4);
    EXPECT_NEAR(local->y, -10, 1e-4);
}

TEST_F(UiTest, CollectWalksActiveObjectsInDrawingOrderWithCombinedGroups) {
    auto& back = Element("Back");
    auto& front = Element("Front");
    auto& label = Element("Label", &back);
    Element("Hidden", &front).SetActive(false);
    auto& group = back.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    group.interactable = false;
    auto& inner = label.AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;

    // Parents come before their children and siblings keep their creation order, so Back's whole
    // subtree precedes Front. The indices used below rely on this order: 2 is Label and 3 is
    // Front.
    auto nodes = UiLayout::Collect(canvas);
    std::vector<std::string> order;
    for (auto& node : nodes) order.push_back(node.object->name());
    EXPECT_THAT(order, ::testing::ElementsAre("Canvas", "Back", "Label", "Front"));
    // Alphas multiply down the tree, 0.5 * 0.5, while one non-interactable ancestor is enough to
    // switch off Label. Front, outside that group, must stay interactable.
    EXPECT_FLOAT_EQ(nodes[2].alpha, 0.25f);
    EXPECT_FALSE(nodes[2].interactable);
    EXPECT_TRUE(nodes[3].interactable);
    EXPECT_EQ(nodes[2].depth, 2);

    // Label now starts afresh from its own group, so Back's alpha and interactable flag no longer
    // count. Groups must give the same answer for a single object as the full walk does.
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(UiLayout::Collect(canvas)[2].alpha, 0.5f);
    EXPECT_TRUE(UiLayout::Groups(label).interactable);
}

}  // namespace
}  // namespace gb::engine::ui::testing
