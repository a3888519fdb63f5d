/*
 * Checks how the builder turns a window class into a shown window: it finds the template by class
 * name, places the instance under the parent that fits its kind, adds a background when one is
 * wanted and keeps a list of open windows. Failures are covered as well, with their exception
 * texts, log lines and the rule that nothing is left behind. Closing is followed through frames,
 * because a window leaves the builder's list before its object leaves the world.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "game/ui/UiBackground.h"
#include "game/ui/WindowFixture.h"

namespace gb::ui::testing {
namespace {

using ::testing::ElementsAre;

// Has no template file at all, so creating it fails at the lookup.
class Missing : public Window<> {};
// Has a template file, but the root in it carries only an Image, so the file is found and then
// rejected.
class Broken : public Window<> {};

// Counts the lookups the builder logged; each comparison adds 1 or 0. Comparing totals shows
// whether a request was served from the cache.
int LoadingLines(const engine::core::LogCapture& log) {
    int count = 0;
    for (const auto& text : log.Texts(engine::core::LogLevel::Info)) count += text.starts_with("loading UI/");
    return count;
}

TEST_F(WindowTest, AWindowIsShownUnderTheWindowsParentAndListedAfterItsOpeningNotifications) {
    bool listedWhileOpening = true;
    auto& window = builder.CreateWindow<PlainWindow>();
    EXPECT_EQ(window.transform().parent(), &root.WindowsParent());
    // The whole opening runs inside CreateWindow, before any step, so each line is stamped with
    // frame 0.
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@0", "OnWindowOpened@0"));
    ASSERT_EQ(builder.CurrentWindows().size(), 1u);
    EXPECT_EQ(builder.CurrentWindows()[0].get(), &window);
    EXPECT_TRUE(builder.IsAnyWindowsOpened());
    EXPECT_TRUE(host.log.Contains("loading UI/PlainWindow"));

    auto& other = builder.CreateWindow<OtherWindow>();
    // The first opening is over by now, so this subscription can only hear the Show call that
    // follows.
    other.Opening.Subscribe([&] { listedWhileOpening = builder.FindWindow<OtherWindow>() != nullptr; });
    other.Show();
    EXPECT_TRUE(listedWhileOpening) << "shown again later, it is already listed";
    EXPECT_EQ(builder.CurrentWindows().size(), 2u);
}

TEST_F(WindowTest, PopUpsGoUnderThePopUpParent) {
    auto& popup = builder.CreateWindow<PopupWindow>();
    auto& window = builder.CreateWindow<PlainWindow>();
    EXPECT_EQ(popup.transform().parent(), &root.PopUpsParent());
    EXPECT_EQ(window.transform().parent(), &root.WindowsParent());
    EXPECT_NE(&root.PopUpsParent(), &root.WindowsParent());
}

TEST_F(WindowTest, TemplatesLoadOncePerClassAndAMissingOneFailsClearly) {
    builder.CreateWindow<PlainWindow>().Close();
    builder.CreateWindow<PlainWindow>();
    // The first window was closed, yet its template stays cached, so the second creation adds no
    // line.
    EXPECT_EQ(LoadingLines(host.log), 1);
    // Both attempts must throw the same exception, although the second is answered from the cache,
    // which remembers failed lookups too.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            builder.CreateWindow<Missing>();
            FAIL() << "no template, no window";
        } catch (const WindowNotFoundException& e) {
            EXPECT_STREQ(e.what(), "Can't find window prefab for: Missing");
        }
    }
    EXPECT_EQ(LoadingLines(host.log), 2) << "the missing template is looked for once";
    EXPECT_TRUE(host.log.Contains("loading UI/Missing"));
    EXPECT_TRUE(UiBuilder::Cache().contains("Missing"));
    EXPECT_EQ(builder.CurrentWindows().size(), 1u);
}

TEST_F(WindowTest, ATemplateWithoutItsWindowClassIsNotOneOfThatWindow) {
    EXPECT_THROW(builder.CreateWindow<Broken>(), WindowNotFoundException);
    EXPECT_TRUE(host.log.Contains("The template UI/Broken has no Broken on its root"));
}

TEST_F(WindowTest, WithoutARootOfTheRequestedTypeNothingIsCreated) {
    // Taken after the fixture has built the canvas, so any object made by a failing call would
    // show up as a difference.
    int before = static_cast<int>(scene.objectCount());
    try {
        // The fixture's canvas holds a Local root only, so a request for a Global one finds
        // nothing.
        builder.CreateWindow<PlainWindow>(UiRootType::Global);
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Can not find UiRoot of type Global");
    }
    root.gameObject().SetActive(false);
    EXPECT_THROW(builder.CreateWindow<PlainWindow>(), InvalidOperationError) << "an inactive root does not count";
    EXPECT_EQ(static_cast<int>(scene.objectCount()), before);
    EXPECT_FALSE(builder.IsAnyWindowsOpened());
}

TEST_F(WindowTest, ABackgroundGoesDirectlyBehindItsWindow) {
    builder.CreateWindow<PlainWindow>();
    auto& window = builder.CreateWindow<OtherWindow>(UiRootType::Local, nullptr, true);
    auto& parent = root.WindowsParent();
    // The children are the plain window at 0, the background at 1 and the new window at 2. A later
    // sibling is drawn on top, so the background covers the older window but not its own.
    ASSERT_EQ(parent.childCount(), 3);
    auto* background = parent.GetChild(1)->gameObject().GetComponent<UiBackground>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(window.transform().GetSiblingIndex(), 2);
    EXPECT_EQ(background->image()->color.a, 0.6f) << "an ordinary background dims what is behind";
    EXPECT_FALSE(background->ClickAction) << "this window does not close on a tap of its background";
}

TEST_F(WindowTest, ABackgroundReactsToItsFirstTapOnly) {
    int clicks = 0;
    auto& window = builder.CreateWindow<PlainWindow>(UiRootType::Local, nullptr, true);
    auto* background = root.WindowsParent().GetChild(0)->gameObject().GetComponent<UiBackground>();
    // Replaces the action with a counter, so the taps leave the window open and the count shows
    // how many got through.
    background->ClickAction = [&clicks] { ++clicks; };
    Tap({10, 10});
    Tap({10, 10});
    // A direct call is refused as well, so the limit lies in the background itself and not in the
    // pointer input.
    background->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(background->clicked());
    EXPECT_TRUE(window.isActiveAndEnabled());
}

TEST_F(WindowTest, TappingTheBackgroundClosesAWindowThatAsksForIt) {
    auto& window = builder.CreateWindow<DismissableWindow>();
    EXPECT_EQ(Count<UiBackground>(), 1) << "the template asks for a background";
    TakeJournal();
    // This is the middle of the 540 by 960 screen, where the window lies over its background and
    // takes the tap.
    Tap({270, 480});  // the window itself: nothing
    EXPECT_TRUE(TakeJournal().empty());
    Tap({10, 10});
    // Each tap costs one frame, so the second is handled in frame 2. The window leaves the list in
    // that frame, while the objects are counted after one more step.
    EXPECT_THAT(TakeJournal(), ElementsAre("BeforeClosing@2", "Closing@2", "Closed@2"));
    EXPECT_FALSE(builder.IsAnyWindowsOpened());
    host.Step();
    EXPECT_EQ(Count<UiBackground>(), 0);
    EXPECT_EQ(Count<DismissableWindow>(), 0);
    (void)window;
}

TEST_F(WindowTest, ATransparentBackgroundIsInvisibleButStillTappable) {
    builder.CreateWindow<GlassWindow>();
    auto* background = root.WindowsParent().GetChild(0)->gameObject().GetComponent<UiBackground>();
    // The alpha of 0 hides the image without removing it, so it can still receive the tap that
    // closes the window.
    EXPECT_EQ(background->image()->color, glm::vec4(0, 0, 0, 0));
    Tap({10, 10});
    EXPECT_FALSE(builder.IsAnyWindowsOpened());
}

TEST_F(WindowTest, ABackgroundGoesAsSoonAsItsWindowStartsClosing) {
    auto& window = builder.CreateWindow<BumpingWindow>(UiRootType::Local, nullptr, true);
    // Half a second for the opening animation, so that closing starts from a window that is fully
    // shown.
    host.Step(30);
    window.Close();
    host.Step();
    EXPECT_EQ(Count<UiBackground>(), 0);
    EXPECT_EQ(Count<BumpingWindow>(), 1) << "the window itself is still fading out";
    host.Step(30);
    EXPECT_EQ(Count<BumpingWindow>(), 0);
}

TEST_F(WindowTest, AWindowWhoseSceneWentAwayIsNoLongerOpen) {
    auto& window = builder.CreateWindow<PlainWindow>();
    // Destroys the object without calling Close, so the builder has to notice by itself that its
    // entry is gone.
    host.world().Destroy(window.gameObject());
    host.Step();
    EXPECT_FALSE(builder.IsAnyWindowsOpened());
    EXPECT_TRUE(builder.CurrentWindows().empty());
}

TEST_F(WindowTest, ABrokenBackgroundTemplateLeavesTheWindowWithoutOne) {
    // Must be set before the window is created, since that is when the background is needed. The
    // failure is logged and does not stop the window.
    root.back = "UI/Nowhere";
    auto& window = builder.CreateWindow<PlainWindow>(UiRootType::Local, nullptr, true);
    EXPECT_TRUE(host.log.Contains("UiRoot UiCanvas has no background template UI/Nowhere"));
    EXPECT_EQ(Count<UiBackground>(), 0);
    EXPECT_EQ(builder.FindWindow<PlainWindow>(), &window);
}

}  // namespace
}  // namespace gb::ui::testing
