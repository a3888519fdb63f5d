/*
 * Drives the small UI components through a headless world and checks what a player would notice:
 * label text, scale, active state, clicks and how many objects are left. Tests call a component
 * directly, advance time with host.Step and then look at the result or at the journal, whose lines
 * carry frame numbers. One step is one frame, and sixty frames make a second, so the step counts
 * follow from durations in seconds. Badge and FollowingTest add their own objects to the shared
 * fixture, and these are created after the scene and the builder are ready.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimatedValue.h"
#include "game/ui/InfoPopUp.h"
#include "game/ui/NotificationIcon.h"
#include "game/ui/OneClickButton.h"
#include "game/ui/SmartHintButton.h"
#include "game/ui/WindowFixture.h"
#include "game/ui/WindowOpener.h"

namespace gb::ui::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, AnInfoPopUpShowsItsTextAndClosesItselfInRealTime) {
    // Scaled time stands still from here on, so the pop-up can reach its end only by counting
    // unscaled time.
    host.clock().SetTimeScale(0);
    auto& popup = builder.ShowInfoPopUp("Progress saved");
    EXPECT_EQ(popup.transform().parent(), &root.PopUpsParent());
    ASSERT_TRUE(popup.text);
    EXPECT_EQ(popup.text->text, "Progress saved");
    EXPECT_EQ(Count<engine::ui::Text>(), 1);
    // Three seconds are 180 frames, so after 179 the pop-up must still exist.
    host.Step(179);
    EXPECT_EQ(Count<InfoPopUp>(), 1);
    host.Step(1 + 9 + 1);  // three seconds, the fade-out, the destruction
    EXPECT_EQ(Count<InfoPopUp>(), 0);
    EXPECT_FALSE(builder.IsAnyWindowsOpened());
}

TEST_F(WindowTest, ASecondInfoPopUpWithTheSameTextRemovesItself) {
    builder.ShowInfoPopUp("No connection");
    builder.ShowInfoPopUp("No connection");
    builder.ShowInfoPopUp("Try again");
    // The duplicate leaves the world as the frame advances, so the counts wait for a step. Of the
    // three pop-ups, one "No connection" and "Try again" remain.
    host.Step();
    EXPECT_EQ(Count<InfoPopUp>(), 2);
    EXPECT_EQ(builder.CurrentWindows().size(), 2u);
}

class Badge : public WindowTest {
protected:
    engine::scene::GameObject& object = host.world().CreateGameObject("Badge");
    // Members initialise in the order they are declared, so the label already hangs under the
    // badge when the icon component is added.
    engine::ui::Text& label = [this]() -> engine::ui::Text& {
        auto& child = host.world().CreateGameObject("Count");
        child.transform().SetParent(&object.transform(), false);
        return child.AddComponent<engine::ui::Text>();
    }();
    NotificationIcon& icon = [this]() -> NotificationIcon& {
        object.SetActive(false);  // badges rest hidden
        return object.AddComponent<NotificationIcon>();
    }();
};

TEST_F(Badge, CountsAddUpByKeyAndTheBadgePopsInAndOut) {
    icon.Set("mail", 2);
    icon.Set("gifts", 1);
    icon.Set("mail", 3);  // replaces the earlier count under that key
    // Mail 2 and gifts 1 make 3; the new mail count takes the place of the 2, so the sum is 3 + 1
    // = 4 and not 6.
    EXPECT_EQ(icon.Value(), 4);
    EXPECT_EQ(label.text, "4");
    EXPECT_TRUE(object.activeSelf());
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0) << "it pops in from nothing";
    host.Step(12);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    EXPECT_EQ(icon.values().size(), 2u);

    icon.Set("mail", 0);
    icon.Set("gifts", 0);
    // The sum went from 4 to 1 to 0. At 0 the current value is emptied at once, while the
    // shrinking needs the twelve frames that follow.
    EXPECT_FALSE(icon.currentValue());
    host.Step(12);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0);
    EXPECT_TRUE(object.activeSelf()) << "shrunk away, but still active";
    EXPECT_EQ(label.text, "1") << "the label followed the count down to 1; hiding kept it";

    // SetValue needs no key: the total becomes 7 although both keys were last set to 0, and the
    // label follows without a step.
    icon.SetValue(7);
    EXPECT_EQ(icon.Value(), 7);
    EXPECT_EQ(label.text, "7");
    // Unlike the animated hiding above, this deactivates the object in the same call, with no
    // frames in between.
    icon.QuickHide();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(icon.currentValue());
}

TEST_F(WindowTest, AnAnimatedValueCountsToEachNewAmount) {
    auto& object = host.world().CreateGameObject("Coins");
    auto& label = object.AddComponent<engine::ui::Text>();
    auto& value = object.AddComponent<AnimatedValue>();
    int completions = 0;
    value.AnimationComplete.Subscribe([&completions] { ++completions; });
    value.Add(100);
    host.Step(30);
    EXPECT_GT(value.curValue, 50) << "it slows down toward the end";
    EXPECT_LT(value.curValue, 100);
    EXPECT_EQ(label.text, std::to_string(value.curValue));
    value.Add(20);  // the count so far jumps to 100, then goes on to 120
    // An interrupted count still reports its completion, right inside Add. Subscribers therefore
    // hear once for 100 and once for 120.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(label.text, "100");
    host.Step(60);
    EXPECT_EQ(value.curValue, 120);
    EXPECT_EQ(label.text, "120");
    EXPECT_EQ(completions, 2);
    // SetValue takes the target itself, not a difference, and the count may run downward: from 120
    // to 90.
    value.SetValue(90);
    host.Step(60);
    EXPECT_EQ(label.text, "90");
}

TEST_F(WindowTest, AOneClickButtonTakesOneClickUntilReset) {
    auto& object = host.world().CreateGameObject("Start");
    auto& button = object.AddComponent<OneClickButton>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    // A press on a disabled button must not use up the single click. Of the three presses below,
    // the first is ignored, the second counts and the third comes too late.
    button.interactable = false;
    button.Press();
    button.interactable = true;
    button.Press();
    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.pressed());
    button.ResetButton();
    button.Press();
    EXPECT_EQ(clicks, 2);
}

// Supplies shelf 5 instead of the default 0, so that the journal line "Prepare 5" proves these
// options reached the window.
class ShopOpener : public WindowOpener<ShopWindow> {
public:
    std::shared_ptr<IWindowOptions> Options() const override {
        auto options = std::make_shared<ShopOptions>();
        options->shelf = 5;
        return options;
    }
};

TEST_F(WindowTest, AWindowOpenerOpensItsWindowOnEveryClick) {
    auto& object = host.world().CreateGameObject("OpenShop");
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& plain = object.AddComponent<WindowOpener<PlainWindow>>();
    auto& shop = object.AddComponent<ShopOpener>();
    // The openers were added by hand, so the test hands them their dependencies itself, before the
    // first step and the press.
    container.Inject(plain);
    container.Inject(shop);
    // This step brings the world to frame 1, which is the "@1" expected below. The journal is then
    // emptied so that only the press can fill it.
    host.Step();
    TakeJournal();
    button.Press();
    EXPECT_EQ(Count<PlainWindow>(), 1);
    EXPECT_EQ(Count<ShopWindow>(), 1);
    EXPECT_THAT(TakeJournal(), ::testing::Contains("Prepare 5@1"));
}

class FollowingTest : public WindowTest {
protected:
    engine::render::Camera& camera = [this]() -> engine::render::Camera& {
        auto& object = host.world().CreateGameObject("Camera");
        object.transform().SetPosition({0, 0, -10});
        return object.AddComponent<engine::render::Camera>();
    }();
    Beacon& beacon = host.world().CreateGameObject("Car").AddComponent<Beacon>();

    // Converts a world point to canvas units measured from the centre, for a screen of 540 by 960
    // pixels and a canvas of 1080 by 1920 units. A screen x of 405 gives (0.75 - 0.5) * 1080 =
    // 270.
    glm::vec3 Expected(const glm::vec3& world) const {
        glm::vec3 screen = camera.WorldToScreenPoint(world);
        return {(screen.x / 540 - 0.5f) * 1080, (screen.y / 960 - 0.5f) * 1920, 0};
    }
};

TEST_F(FollowingTest, APopUpStaysOverItsFoloweeAndClosesWhenTheAnchorGoes) {
    beacon.anchor = glm::vec3(2, 1, 0);
    auto& tag = builder.CreateWindow<BeaconTag>();
    tag.Init(&beacon);
    // Init runs the hook and places the tag in the same call; no frame has passed yet, hence "@0".
    EXPECT_THAT(TakeJournal(), ::testing::Contains("InitInternal@0"));
    auto placed = tag.transform().localPosition();
    EXPECT_NEAR(placed.x, Expected({2, 1, 0}).x, 1e-2);
    EXPECT_NEAR(placed.y, Expected({2, 1, 0}).y, 1e-2);
    // Rules out a tag that merely rests at the centre, where x would be 0.
    EXPECT_GT(placed.x, 0);

    beacon.anchor = glm::vec3(-3, -2, 0);
    host.Step();
    EXPECT_NEAR(tag.transform().localPosition().x, Expected({-3, -2, 0}).x, 1e-2);
    EXPECT_FALSE(tag.IsBlockingDrag());

    // Once the steps below have run, the plain reference `tag` dangles; this Ref can still be
    // asked whether the object exists.
    engine::scene::Ref<BeaconTag> ref(&tag);
    beacon.anchor.reset();
    host.Step(2);
    EXPECT_FALSE(ref) << "closed and gone";
}

TEST_F(FollowingTest, AWindowAnchoredToAWorldPointSitsOverItInItsCanvas) {
    auto& window = builder.CreateWindow<PlainWindow>();
    window.AnchorToPoint({1, 2, 0});
    glm::vec3 screen = camera.WorldToScreenPoint({1, 2, 0});
    auto& rect = *window.gameObject().GetComponent<engine::ui::RectTransform>();
    // The same mapping as in Expected, rearranged: the screen centre is (270, 480) and one pixel
    // is two canvas units.
    EXPECT_NEAR(rect.anchoredPosition.x, (screen.x - 270) * 2, 1e-2);
    EXPECT_NEAR(rect.anchoredPosition.y, (screen.y - 480) * 2, 1e-2);
    EXPECT_NEAR(rect.Placement().ScreenPivot().x, screen.x, 1e-2) << "drawn right over the point";
}

TEST_F(FollowingTest, APopUpWithNothingToFollowClosesAtOnce) {
    auto& lost = builder.CreateWindow<BeaconTag>();
    lost.Init(nullptr);
    EXPECT_TRUE(lost.IsClosing());
    auto& orphan = builder.CreateWindow<BeaconTag>();
    engine::scene::Ref<BeaconTag> ref(&orphan);
    beacon.anchor = glm::vec3(0);
    orphan.Init(&beacon);
    // The anchor still holds a value here, so it is the loss of the followee itself that must
    // close the pop-up.
    host.world().Destroy(beacon.gameObject());
    host.Step(2);
    EXPECT_FALSE(ref) << "a destroyed followee has no anchor: the pop-up closed";
    EXPECT_EQ(Count<BeaconTag>(), 0);
}

TEST_F(FollowingTest, AnimateShowPopsThePopUpUpAfterItsDelay) {
    beacon.anchor = glm::vec3(0);
    auto& tag = builder.CreateWindow<BeaconTag>();
    tag.Init(&beacon);
    // The first argument is the duration, the second the delay. The delay of 0.5 s takes 30
    // frames, so after 29 the scale is still 0; the growth of 0.2 s takes 12 more, so 29 + 13 = 42
    // frames reach full size.
    tag.AnimateShow(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(tag.transform().localScale().x, 0);
    host.Step(29);
    EXPECT_FLOAT_EQ(tag.transform().localScale().x, 0);
    host.Step(13);
    EXPECT_FLOAT_EQ(tag.transform().localScale().x, 1);
}

// Writes each hook to the journal in place of real work, so a test can check which hooks ran, in
// what order and in which frame.
class TestHint : public SmartHintButton {
protected:
    void OnClick() override { Note(*this, "OnClick"); }
    void Subscribe() override { Note(*this, "Subscribe"); }
    void Init() override { Note(*this, "Init"); }
    void Unsubscribe() override { Note(*this, "Unsubscribe"); }
};

TEST_F(WindowTest, ASmartHintPopsUpOnceAndShrinksAwayWhenHidden) {
    auto& object = host.world().CreateGameObject("CraftButton");
    auto& hintObject = host.world().CreateGameObject("Hint");
    hintObject.SetActive(false);
    auto& hint = object.AddComponent<TestHint>();
    hint.hintObject = &hintObject;
    host.Step();
    hint.TryShow();
    // Showing a hint that is already on its way is ignored: the journal at the end has a single
    // "Init@1".
    hint.TryShow();
    EXPECT_TRUE(hintObject.activeSelf());
    EXPECT_FLOAT_EQ(hintObject.transform().localScale().x, 0);
    host.Step(9);
    EXPECT_FLOAT_EQ(hintObject.transform().localScale().x, 1);
    EXPECT_TRUE(hint.IsActive());

    hint.TryHide();
    host.Step(3);
    hint.TryShow();  // still shrinking: it punches back instead
    EXPECT_FLOAT_EQ(hintObject.transform().localScale().x, 1);
    host.Step(30);
    EXPECT_FLOAT_EQ(hintObject.transform().localScale().x, 1);
    hint.TryHide();
    host.Step(8);
    EXPECT_FALSE(hintObject.activeSelf());
    // The scale is back at 1 after the shrinking, so the hidden object keeps its normal size.
    EXPECT_FLOAT_EQ(hintObject.transform().localScale().x, 1);
    host.world().Destroy(object);
    host.Step();
    // Frames add up as 1, then 9 and 3 make 13, where the second showing calls Init again; 30, 8
    // and the last step make 52, where the destruction unsubscribes.
    EXPECT_THAT(TakeJournal(), ElementsAre("Subscribe@1", "Init@1", "Init@13", "Unsubscribe@52"));
}

}  // namespace
}  // namespace gb::ui::testing
