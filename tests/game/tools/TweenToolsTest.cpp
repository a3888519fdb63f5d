/*
 * Runs the tween effects, the sliding panel and several small interface components in a headless
 * engine, and compares positions, scales and flags after a fixed number of frames. A second of
 * real time is 60 frames, so 30 frames complete a tween of 0.5 s, and linear easing is chosen
 * where a value half way is checked. Components that read their settings as they wake are added to
 * an inactive object, configured, and only then activated. Preferences are read back as text to
 * see what a switcher stores.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tools/Bump.h"
#include "game/tools/EnableSwitcher.h"
#include "game/tools/GetBounds.h"
#include "game/tools/SlideOutRectangle.h"
#include "game/tools/TweenEffects.h"
#include "game/tools/UiExtensions.h"
#include "game/tools/VersionIndicator.h"
#include "game/tools/WanderAround.h"
#include "support/HeadlessEngine.h"

namespace gb::tools {
namespace {

using engine::scene::GameObject;

class TweenToolsTest : public ::testing::Test {
protected:
    gb::test::HeadlessEngine host;
    GameObject& Make(const std::string& name) { return host.world().CreateGameObject(name); }
};

TEST_F(TweenToolsTest, CanvasGroupFadesShowAndHideTheirObject) {
    auto& panel = Make("Panel");
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    // Starts hidden, so that the fade in is seen to activate the object itself.
    panel.SetActive(false);
    TweenEffects::FadeIn(group, 0.5f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(group.alpha, 0);
    host.Step(30);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    // Starts below full opacity. A fade that began at 1 could still be above 0.4 half way, which
    // the check after 15 frames would catch.
    group.alpha = 0.4f;
    TweenEffects::FadeOut(group, 0.5f);
    host.Step(15);
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 0.4f) << "the fade starts from where the group stands";
    host.Step(15);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    // The object is switched off once the fade is over, not when it begins.
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(TweenToolsTest, APunchStopsWhatRunsAndSpringsBackToTheGivenScale) {
    auto& t = Make("Icon").transform();
    // Leaves a scale tween of one second running, with 10 of its 60 frames done, for the punch to
    // replace.
    engine::tween::Tweens::Scale(t, 3, 1);
    host.Step(10);
    TweenEffects::Punch(t, 1, 0.2f, 0.5f);
    // Checked before another step: the punch puts the scale at its base value at once, wherever
    // the stopped tween had left it.
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    host.Step(8);
    EXPECT_GT(t.localScale().x, 1);
    // With the 8 frames before, this makes 30, the full 0.5 s of the punch. The replaced tween
    // would have had 20 frames left, so finding none running shows that it was stopped.
    host.Step(22);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    EXPECT_FALSE(engine::tween::Tweens::IsTweening(&t));
}

TEST_F(TweenToolsTest, ABumpPulsesWhileEnabledAndRestsAtOneWhenNot) {
    auto& object = Make("Button");
    auto& bump = object.AddComponent<Bump>();
    // Linear easing makes half the time half the way, so the expected scales can be worked out by
    // hand.
    bump.ease = engine::tween::Ease::Linear;
    host.Step(21);  // half a swing of 0.7 s
    EXPECT_NEAR(object.transform().localScale().x, 1.05f, 1e-3);
    host.Step(42);  // out and half way back
    // After 63 frames the bump has spent 42 growing to 1.1 and 21 shrinking, which is again half
    // way between 1.1 and 1.
    EXPECT_NEAR(object.transform().localScale().x, 1.05f, 1e-3);
    bump.SetEnabled(false);
    // No step in between: disabling resets the scale at once.
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1));
    EXPECT_FALSE(bump.tween());
}

TEST_F(TweenToolsTest, AManualBumpWaitsForItsSwitch) {
    auto& object = Make("Button");
    // The object is inactive while the component is added, so that the manual flag is set before
    // the bump is first enabled.
    object.SetActive(false);
    auto& bump = object.AddComponent<Bump>();
    bump.manualSwitch = true;
    object.SetActive(true);
    host.Step(20);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1));
    bump.Enable(true);
    host.Step(20);
    EXPECT_GT(object.transform().localScale().x, 1);
    // Deactivating the object stops the bump just as disabling the component does.
    object.SetActive(false);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1));
}

TEST_F(TweenToolsTest, WanderingDriftsAroundItsPlaceAndFollowsWhenMoved) {
    auto& object = Make("Crystal");
    object.transform().SetLocalPosition({5, 0, 0});
    auto& wander = object.AddComponent<WanderAround>();
    wander.TimeScale = 1;
    wander.StartWandering();
    // Read after the start and not assumed to be (5, 0, 0), as the centre of the drift may differ
    // from the place where the object stood.
    glm::vec3 anchor = wander.OriginalPosition();
    float moved = 0;
    for (int i = 0; i < 120; ++i) {
        host.Step();
        glm::vec3 offset = object.transform().localPosition() - anchor;
        // The limit of 0.2 holds for each axis by itself, with a little room for rounding.
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(offset[k]), 0.2f + 1e-4f);
        // The anchor cancels out, which leaves the distance from the starting point (5, 0, 0).
        moved = std::max(moved, glm::length(offset - (glm::vec3(5, 0, 0) - anchor)));
    }
    EXPECT_GT(moved, 0.01f) << "it does drift";

    object.transform().SetLocalPosition({-3, 2, 0});  // another component puts it elsewhere
    host.Step();
    EXPECT_NEAR(glm::length(object.transform().localPosition() - glm::vec3(-3, 2, 0)), 0, 0.05f);
    // The object is near -3 and can be up to 0.2 away from its centre on each axis, hence the
    // tolerance of 0.21.
    EXPECT_NEAR(wander.OriginalPosition().x, -3, 0.21f) << "the drift goes on around the new place";
    wander.StopWandering();
    glm::vec3 stopped = object.transform().localPosition();
    host.Step(10);
    EXPECT_EQ(object.transform().localPosition(), stopped);
}

// Adds a canvas with a panel to slide. The members are initialized from each other in the order
// they are declared: the panel needs the canvas, and the body is looked up on the panel.
class SlideTest : public TweenToolsTest {
protected:
    engine::ui::Canvas& canvas = Make("Canvas").AddComponent<engine::ui::Canvas>();
    // Built by a lambda that is called on the spot. Its explicit return type makes it return the
    // object itself by reference instead of a copy.
    GameObject& panel = [this]() -> GameObject& {
        auto& object = Make("Panel");
        object.transform().SetParent(&canvas.transform(), false);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = {400, 200};
        rect.anchoredPosition = {0, -100};
        return object;
    }();
    engine::ui::RectTransform& body = *panel.GetComponent<engine::ui::RectTransform>();

    // Builds a slider for the shared body. The object stays inactive until all fields are set,
    // because the slider works out its travel and anchor from them when it wakes.
    SlideOutRectangle& Slider(SlidingDirection direction, bool activeAtStartup) {
        auto& object = Make("Slider");
        object.SetActive(false);
        auto& slider = object.AddComponent<SlideOutRectangle>();
        slider.slidingBody = &body;
        slider.slidingDirection = direction;
        slider.isActiveAtStartup = activeAtStartup;
        slider.additionalSlideValue = 10;
        slider.slidingEaseType = engine::tween::Ease::Linear;
        object.SetActive(true);
        return slider;
    }
};

TEST_F(SlideTest, TheTravelFollowsTheBodysSizeScaleAndDirection) {
    // Doubles the width only, so the body measures 400 * 2 = 800 across and still 200 in height.
    panel.transform().SetLocalScale({2, 1, 1});
    struct Case {
        SlidingDirection direction;
        bool active;
        glm::vec2 transition, anchor;
    };
    // The anchor lies half the travel from where the body stands: ahead of it when the slider
    // starts in, behind it when it starts out. Upside, starting in at -100, gives -100 + 100 = 0.
    // Downside, starting out at -100 with a travel of -200, gives -100 + 100 = 0 too. The four
    // sliders share one body, so these values also rely on none of them moving it as it wakes.
    for (const Case& c : {Case{SlidingDirection::Upside, false, {0, 200}, {0, 0}},
                          Case{SlidingDirection::Downside, true, {0, -200}, {0, 0}},
                          Case{SlidingDirection::Left, false, {-800, 0}, {-400, -100}},
                          Case{SlidingDirection::Right, true, {800, 0}, {-400, -100}}}) {
        auto& slider = Slider(c.direction, c.active);
        EXPECT_EQ(slider.transitionVector(), c.transition);
        EXPECT_EQ(slider.slidingAnchor(), c.anchor);
        EXPECT_EQ(slider.IsCurrentlyOut(), c.active);
    }
}

TEST_F(SlideTest, SlidingOutAndInMovesTheBodyAndTellsOnlyChanges) {
    auto& slider = Slider(SlidingDirection::Upside, false);
    std::vector<std::string> events;
    slider.onTogglingOn.Subscribe([&events] { events.push_back("on"); });
    slider.onTogglingOff.Subscribe([&events] { events.push_back("off"); });
    bool done = false;
    slider.SetSliderState(true, 0.5f, [&done] { done = true; });
    host.Step(15);
    // The slide goes from -100 to 110, a distance of 210, so half the time covers 105.
    EXPECT_NEAR(body.anchoredPosition.y, -100 + 105, 1e-2);
    host.Step(15);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(body.anchoredPosition.y, 110);  // anchor + half the travel + the extra
    // The slider is already out, so this must not raise a second "on".
    slider.SetSliderState(true);
    slider.SetSliderState(false, 0.1f);
    host.Step(6);
    // The anchor 0 minus half the travel minus the extra 10. The body therefore rests lower than
    // the -100 it started from.
    EXPECT_FLOAT_EQ(body.anchoredPosition.y, -110);
    EXPECT_THAT(events, ::testing::ElementsAre("on", "off"));
}

TEST_F(SlideTest, ToggleSlidesOutWaitsInRealTimeAndComesBack) {
    auto& slider = Slider(SlidingDirection::Upside, false);
    slider.defaultSlidingDuration = 0.5f;
    // At half speed the slides take twice as many frames, but the wait does not: one second stays
    // 60 frames, where game time would need 120.
    host.clock().SetTimeScale(0.5f);
    bool back = false;
    slider.ToggleSliderFor(1, [&back] { back = true; });
    host.Step(60);  // a second of real time: half the slide out at this time scale
    EXPECT_TRUE(slider.IsCurrentlyOut());
    host.Step(60 + 60);  // out, then the real-time second
    EXPECT_FALSE(slider.IsCurrentlyOut());
    host.Step(60);
    EXPECT_TRUE(back);
    EXPECT_FLOAT_EQ(body.anchoredPosition.y, -110);
}

TEST_F(SlideTest, DestroyingTheSliderFinishesItsSlides) {
    auto& slider = Slider(SlidingDirection::Upside, false);
    slider.SetSliderState(true);
    host.Step(5);
    // Destroyed after 5 frames, in the middle of the slide. The body belongs to the panel and
    // lives on, so it has to be left at its end position and not part of the way.
    host.world().Destroy(slider.gameObject());
    host.Step();
    EXPECT_FLOAT_EQ(body.anchoredPosition.y, 110);
    EXPECT_FALSE(engine::tween::Tweens::IsTweening(&body));
}

TEST_F(TweenToolsTest, BoundsEncloseTheEnabledRenderersOfActiveObjects) {
    auto& root = Make("Car");
    // Without any renderer the result is a box of size zero.
    EXPECT_EQ(GameObjectExtensions::GetBounds(root).size, glm::vec3(0));
    // Adds a child with a box model, one unit wide to judge by the bounds below, and returns its
    // renderer so that a test can switch it off.
    auto part = [&](const std::string& name, glm::vec3 position) -> engine::render::MeshRenderer& {
        auto& object = Make(name);
        object.transform().SetParent(&root.transform(), false);
        object.transform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<engine::render::MeshRenderer>();
        renderer.model = "Models/Box";
        return renderer;
    };
    auto& body = part("Body", {0, 0, 0});
    part("Wheel", {3, 0, 0});
    // Placed far up, so that counting this inactive part would raise the top of the bounds well
    // above 0.5.
    part("Flag", {0, 9, 0}).gameObject().SetActive(false);
    auto bounds = GameObjectExtensions::GetBounds(root);
    EXPECT_EQ(bounds.min(), glm::vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(bounds.max(), glm::vec3(3.5f, 0.5f, 0.5f));
    body.SetEnabled(false);
    // With the body off only the wheel at 3 counts, and its left side is at 3 - 0.5 = 2.5.
    EXPECT_EQ(GameObjectExtensions::GetBounds(root).min().x, 2.5f);

    // All renderers are off now, so the bounds must fall back to zero size at the origin.
    for (auto* renderer : root.GetComponentsInChildren<engine::render::MeshRenderer>(true)) renderer->SetEnabled(false);
    auto none = GameObjectExtensions::GetBounds(root);
    EXPECT_EQ(none.center, glm::vec3(0));
    EXPECT_EQ(none.size, glm::vec3(0));
}

TEST_F(TweenToolsTest, TheVersionLabelAndTheScreenDensityComeFromThePlatform) {
    auto& object = Make("Version");
    auto& label = object.AddComponent<engine::ui::Text>();
    // Inactive while the indicator is added, so that the prefix is in place before the text is put
    // together.
    object.SetActive(false);
    object.AddComponent<VersionIndicator>().prefix = "build ";
    object.SetActive(true);
    EXPECT_EQ(label.text, "build " + host.engine->info().version);
    host.engine->info().dpi = 440;
    EXPECT_FLOAT_EQ(UiExtensions::GetDPI(*host.engine), 440);
}

TEST_F(TweenToolsTest, ASwitcherTogglesItsObjectsAndRemembersTheChoice) {
    auto& first = Make("Fps");
    auto& second = Make("Log");
    auto& object = Make("Switch");
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& switcher = object.AddComponent<EnableSwitcher>();
    switcher.id = "Overlay";
    switcher.listToSwitch = {&first, &second};
    host.Step();
    // The key is built from the id, and the starting state is stored without any press.
    EXPECT_EQ(host.engine->preferences().GetString("local:SwitcherOverlay"), "True");
    button.Press();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(host.engine->preferences().GetString("local:SwitcherOverlay"), "False");

    // A later switcher with the same id starts from the stored choice.
    auto& again = Make("Switch2").AddComponent<EnableSwitcher>();
    again.id = "Overlay";
    // Switched on again by hand, so that finding it off afterwards can only be the work of the
    // stored "False".
    first.SetActive(true);
    again.listToSwitch = {&first};
    host.Step();
    EXPECT_FALSE(first.activeSelf());
}

TEST_F(TweenToolsTest, ADebugOnlySwitcherIsTakenAwayInReleaseBuilds) {
    // Set before the switcher runs, as the build kind decides whether it stays.
    host.engine->info().build = engine::core::BuildKind::Release;
    auto& shown = Make("Cheats");
    auto& object = Make("Switch");
    auto& switcher = object.AddComponent<EnableSwitcher>();
    switcher.onlyInDebug = true;
    switcher.id = "Cheats";
    switcher.listToSwitch = {&shown};
    host.Step();
    EXPECT_FALSE(shown.activeSelf());
    // The switcher hides its own object along with the listed ones, and stores no choice.
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(host.engine->preferences().HasKey("local:SwitcherCheats"));

    // With nothing to switch, the component disables itself and leaves no entry behind.
    auto& empty = Make("Nothing").AddComponent<EnableSwitcher>();
    empty.id = "Empty";
    host.Step();
    EXPECT_FALSE(host.engine->preferences().HasKey("local:SwitcherEmpty"));
    EXPECT_FALSE(empty.isEnabled());
}

}  // namespace
}  // namespace gb::tools
