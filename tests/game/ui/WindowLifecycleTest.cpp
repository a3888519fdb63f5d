/*
 * Puts windows made by a builder through showing, hiding, closing and receiving options, and
 * checks the steps they report. The windows write those steps into a journal as entries such as
 * Opened@0. TakeJournal returns the entries and empties the journal, so a test that cares only
 * about later steps calls it once right after creating its window.
 */
#include <gmock/gmock.h>

#include "game/ui/WindowFixture.h"

namespace gb::ui::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, HideKeepsAWindowListedAndShowBringsItBack) {
    auto& window = builder.CreateWindow<PlainWindow>();
    // Creating the window has already shown it and journaled its opening. Left in, those three
    // entries would stand twice in the check at the end.
    TakeJournal();
    window.Hide();
    EXPECT_TRUE(window.IsHidden());
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_EQ(builder.FindWindow<PlainWindow>(), &window);
    window.Show();
    EXPECT_TRUE(window.gameObject().activeSelf());
    EXPECT_FALSE(window.IsHidden());
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@0", "OnWindowOpened@0"));
}

TEST_F(WindowTest, ClosingTellsItsStepsOnceAndDestroysTheWindow) {
    auto& window = builder.CreateWindow<PlainWindow>();
    // A Ref can still be asked after its object is gone, while the plain reference must not be
    // used once the step below has destroyed the window.
    engine::scene::Ref<PlainWindow> ref(&window);
    TakeJournal();
    window.Close();
    window.Close();  // already closing
    EXPECT_THAT(TakeJournal(), ElementsAre("BeforeClosing@0", "Closing@0", "Closed@0"));
    EXPECT_FALSE(builder.IsAnyWindowsOpened());
    host.Step();
    EXPECT_FALSE(ref);
}

TEST_F(WindowTest, AStaticWindowIgnoresClose) {
    auto& window = builder.CreateWindow<StaticWindow>();
    TakeJournal();
    window.Close();
    host.Step();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(window.isActiveAndEnabled());
    EXPECT_EQ(builder.FindWindow<StaticWindow>(), &window);
}

TEST_F(WindowTest, OptionsReachPrepareAfterTheWindowIsShown) {
    auto options = std::make_shared<ShopOptions>();
    options->shelf = 3;
    auto& window = builder.CreateWindowWithOptions<ShopWindow>(options);
    // The 3 in "Prepare 3" is the shelf set above, so the options arrive with their content.
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@0", "OnWindowOpened@0", "Prepare 3@0"));
    EXPECT_EQ(window.Options(), options);
}

TEST_F(WindowTest, AWindowWithOptionsOpenedWithoutThemIsShownButNotPrepared) {
    auto& window = builder.CreateWindow<ShopWindow>();
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@0", "OnWindowOpened@0"));
    EXPECT_EQ(window.Options(), nullptr);
    // Showing a window that is already shown journals the opening again. Null still leads to
    // Prepare, with shelf 0, whereas the plain CreateWindow above skipped it.
    window.ShowWithOptions(nullptr);  // no options at all: the defaults
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@0", "OnWindowOpened@0", "Prepare 0@0"));
}

TEST_F(WindowTest, OptionsOfTheWrongClassAreLoggedAndTheWindowIsNotShown) {
    auto& window = builder.CreateWindowWithOptions<ShopWindow>(std::make_shared<OtherOptions>());
    EXPECT_TRUE(
        host.log.Contains("Error while opening window ShopWindow (ShopWindow): options must have type ShopOptions but "
                          "have OtherOptions"));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(builder.FindWindow<ShopWindow>(), &window) << "the window exists and is listed";

    auto& plain = builder.CreateWindowWithOptions<PlainWindow>(std::make_shared<ShopOptions>());
    EXPECT_TRUE(host.log.Contains("Window PlainWindow (PlainWindow) can not parse any options, use Window<T> instead"));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(builder.FindWindow<PlainWindow>(), &plain);
}

}  // namespace
}  // namespace gb::ui::testing
