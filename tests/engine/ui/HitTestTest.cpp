/*
 * Sends taps and presses through the UI system and records which buttons report a click. Each
 * press is resolved to the topmost graphic under the pointer, and from there to the control that
 * should react. The tests vary what decides this: sibling and canvas order, canvas groups, enabled
 * and raycast flags, image shape, scale and position. The last ones cover button tints, failing
 * handlers and toggles.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSystem.h"

namespace gb::engine::ui::testing {
namespace {

using ::testing::ElementsAre;

// Two canvas units make one pixel and the canvas centre lies at pixel (270, 480). A button at {0,
// 0} therefore covers x 220 to 320 and y 430 to 530.
class HitTestTest : public UiTest {
protected:
    // Names of the clicked buttons in click order, so a test can check both who was clicked and
    // when.
    std::vector<std::string> clicks;

    // A 200x200 button (100x100 pixels) whose centre is `anchored` canvas units from the middle.
    Button& MakeButton(const std::string& name, glm::vec2 anchored, scene::GameObject* parent = nullptr) {
        auto& object = Element(name, parent, {200, 200}, anchored);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    UiSystem& system() { return UiSystem::Of(*host.engine); }
};

TEST_F(HitTestTest, TheTopmostGraphicUnderThePointerTakesTheClick) {
    MakeButton("Below", {0, 0});
    // Offset by 100 units, or 50 pixels: Above covers x 270 to 370.
    MakeButton("Above", {100, 0});  // a later sibling draws over the right half of Below
    Tap({250, 480});                // only Below
    Tap({310, 480});                // both: Above wins
    Tap({500, 900});                // nothing
    EXPECT_THAT(clicks, ElementsAre("Below", "Above"));
    EXPECT_FALSE(system().IsPointerOverUi({500, 900}));
    EXPECT_TRUE(system().IsPointerOverUi({250, 480}));
}

TEST_F(HitTestTest, ALabelOnAButtonPassesTheClickToTheButton) {
    auto& button = MakeButton("Button", {0, 0});
    auto& label = Element("Label", &button.gameObject(), {100, 50});
    // Set explicitly so that the label itself takes the hit; otherwise the test would not show the
    // click passing upward.
    label.AddComponent<Text>().raycastTarget = true;
    auto hit = system().Raycast({270, 480});
    // The raycast reports the graphic that was hit. Finding the button among its parents is a
    // separate step, taken for the click.
    EXPECT_EQ(hit.object, &label);
    Tap({270, 480});
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(HitTestTest, AClickNeedsThePressToEndOverTheSameControl) {
    // 300 units are 150 pixels, so the buttons are centred at x 120 and x 420.
    MakeButton("Left", {-300, 0});
    MakeButton("Right", {300, 0});
    Press({120, 480}, {420, 480});  // slid off to another button
    Press({120, 480}, {500, 900});  // slid off into nothing
    Press({100, 480}, {140, 470});  // moved but still on it
    EXPECT_THAT(clicks, ElementsAre("Left"));
}

TEST_F(HitTestTest, CanvasGroupsDecideWhatIsHitAndWhatReacts) {
    MakeButton("Below", {0, 0});
    // Lies exactly over Below, so each tap shows which of the two was chosen.
    auto& above = MakeButton("Above", {0, 0});
    auto& group = above.gameObject().AddComponent<CanvasGroup>();

    group.interactable = false;
    Tap({270, 480});  // hit, but it does not react and keeps the tap from the one below
    EXPECT_TRUE(clicks.empty());
    // The button's own flag is still true here; the group on its object overrules it.
    EXPECT_FALSE(above.IsInteractable());

    group.interactable = true;
    group.blocksRaycasts = false;
    Tap({270, 480});  // seen through
    group.blocksRaycasts = true;
    group.alpha = 0;
    Tap({270, 480});  // invisible but still tappable
    EXPECT_THAT(clicks, ElementsAre("Below", "Above"));
}

TEST_F(HitTestTest, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
    MakeButton("Below", {0, 0});
    auto& above = MakeButton("Above", {0, 0});
    auto& image = *above.gameObject().GetComponent<Image>();
    image.raycastTarget = false;
    Tap({270, 480});
    image.raycastTarget = true;
    image.SetEnabled(false);
    Tap({270, 480});
    image.SetEnabled(true);
    above.gameObject().SetActive(false);
    Tap({270, 480});
    above.gameObject().SetActive(true);
    // Unlike the three cases before, a button that doesn't react is still hit and swallows the
    // tap. That is why four taps give three clicks on Below.
    above.interactable = false;
    Tap({270, 480});
    EXPECT_THAT(clicks, ElementsAre("Below", "Below", "Below"));
}

TEST_F(HitTestTest, ShapesNarrowerThanTheirRectangleAreHitOnlyInside) {
    auto& round = MakeButton("Round", {0, 0});
    round.gameObject().GetComponent<Image>()->shape = ImageShape::Circle;
    // 45 pixels off in both directions is about 64 from the centre, beyond the radius of 50. The
    // next tap is 45 away and inside.
    Tap({225, 435});  // the rectangle's corner, outside the circle
    Tap({270, 525});  // the circle's top edge
    auto& image = *round.gameObject().GetComponent<Image>();
    image.shape = ImageShape::RoundedRectangle;
    image.cornerRadius = 60;
    Tap({222, 432});  // outside the rounded corner
    Tap({225, 480});  // the straight edge
    EXPECT_THAT(clicks, ElementsAre("Round", "Round"));
}

TEST_F(HitTestTest, ScaledAndMovedElementsAreHitWhereTheyAreDrawn) {
    auto& button = MakeButton("Button", {0, 0});
    button.transform().SetLocalScale({0.5f, 0.5f, 1});
    // At half scale the button spans x 245 to 295.
    Tap({305, 480});  // inside the unscaled rectangle only
    button.transform().SetLocalScale({1, 1, 1});
    // 400 units are 200 pixels, which moves the centre from x 270 to 470.
    button.transform().SetLocalPosition({400, 0, 0});
    Tap({470, 480});
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(HitTestTest, HigherCanvasesAreHitFirst) {
    MakeButton("Low", {0, 0});
    auto& overlay = host.world().CreateGameObject("Overlay").AddComponent<Canvas>();
    overlay.sortingOrder = 10;
    MakeButton("High", {0, 0}, &overlay.gameObject());
    Tap({270, 480});
    // Changing the order of a live canvas takes effect with the next tap, with nothing to register
    // again.
    overlay.sortingOrder = -10;
    Tap({270, 480});
    EXPECT_THAT(clicks, ElementsAre("High", "Low"));
    auto canvases = system().Canvases();
    ASSERT_EQ(canvases.size(), 2u);
    // Canvases are listed from lowest to highest, the reverse of the order in which they are hit.
    EXPECT_EQ(canvases.front(), &overlay);
}

TEST_F(HitTestTest, PressesTintTheButtonAndEndWhereverThePointerGoes) {
    auto& button = MakeButton("Button", {0, 0});
    auto& image = *button.gameObject().GetComponent<Image>();
    // Down and up are queued by hand, with a frame in between, so that the pressed state can be
    // observed.
    host.engine->pointer().Queue({input::PointerEvent::Type::Down, {270, 480}, 1});
    host.Step();
    EXPECT_TRUE(button.isPressed());
    EXPECT_TRUE(system().pressStartedOverUi());
    EXPECT_EQ(image.tint, button.pressedColor);
    // Released far from the button: the press ends and the tint goes back, but no click is
    // reported.
    host.engine->pointer().Queue({input::PointerEvent::Type::Up, {10, 10}, 0});
    host.Step();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(image.tint, button.normalColor);
    button.interactable = false;
    // The tint follows the flag on the next frame, not at the moment the flag is set.
    host.Step();
    EXPECT_EQ(image.tint, button.disabledColor);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTestTest, AFailingClickHandlerIsLoggedAndTheGameGoesOn) {
    auto& button = MakeButton("Button", {0, 0});
    // Added after the recording listener, so the click is already in the list when this one
    // throws. The second tap shows that the button keeps working afterwards.
    button.onClick.AddListener([] { throw InvalidOperationError("broken handler"); });
    Tap({270, 480});
    Tap({270, 480});
    EXPECT_THAT(clicks, ElementsAre("Button", "Button"));
    EXPECT_TRUE(host.log.ContainsPart("broken handler"));
}

TEST_F(HitTestTest, TogglesFlipOnClickAndShowTheirMark) {
    auto& object = Element("Toggle", nullptr, {200, 200});
    object.AddComponent<Image>();
    auto& mark = Element("Mark", &object).AddComponent<Image>();
    // Keeps the mark from taking the hit in place of the toggle's own image.
    mark.raycastTarget = false;
    auto& toggle = object.AddComponent<Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    // Starts in the on state without an entry in the list, so the first tap reports false and the
    // second true.
    toggle.SetIsOnWithoutNotify(true);
    Tap({270, 480});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    Tap({270, 480});
    toggle.SetIsOn(true);  // no change, no notification
    // The tap after this changes nothing, so the list stays at two entries and the mark stays
    // visible.
    toggle.interactable = false;
    Tap({270, 480});
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_TRUE(mark.enabled());
}

}  // namespace
}  // namespace gb::engine::ui::testing
