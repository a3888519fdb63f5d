/*
 * Checks the arithmetic of the frame-time ring, then works the debug panel with key presses on a
 * real window. The fixture starts a container with the panel and its view on GlTest's engine. The
 * keyboard tests register entries whose callbacks write to locals, open the GUI through the
 * platform, step frames so the entries get built, and push key events through SDL's queue; the
 * locals then show which callbacks ran.
 */
#include <SDL.h>

#include "engine/di/Container.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/DebugPanelView.h"
#include "game/debug/FrameTimes.h"
#include "render/GlFixture.h"
#include "support/EngineContainer.h"

namespace gb::debug {
namespace {

TEST(FrameTimes, KeepsTheLastFramesInOrder) {
    FrameTimes times(3);
    EXPECT_EQ(times.FramesPerSecond(), 0);
    // Four values go into a ring of three, so 10 drops out: the average is (20 + 30 + 40) / 3 =
    // 30, which gives 1000 / 30, about 33.3 frames per second.
    for (float ms : {10.f, 20.f, 30.f, 40.f}) times.Add(ms);
    EXPECT_EQ(times.Values(), (std::vector<float>{20, 30, 40})) << "the oldest left the ring";
    EXPECT_FLOAT_EQ(times.Average(), 30);
    EXPECT_FLOAT_EQ(times.Worst(), 40);
    EXPECT_FLOAT_EQ(times.FramesPerSecond(), 1000.f / 30);
    times.Add(5);
    EXPECT_EQ(times.Values(), (std::vector<float>{30, 40, 5}));
}

// The panel on a real window: opened, built every frame, and worked with the keyboard as a
// developer without a mouse would.
class DebugPanelViewTest : public engine::render::testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so without this
        // check the code below would dereference a null engine.
        if (IsSkipped() || HasFatalFailure()) return;
        container = std::make_unique<gb::test::EngineContainer>(*engine);
        container->Bind<DebugPanel>().AsSingle();
        container->BindInterfacesAndSelfTo<DebugPanelView>().AsSingle();
        container->Start();
        panel = &container->Resolve<DebugPanel>();
        view = &container->Resolve<DebugPanelView>();
    }
    void TearDown() override {
        // The container is null when SetUp stopped early. It goes before the base's TearDown,
        // which destroys the engine it was built on.
        if (container) container->Dispose();
        GlTest::TearDown();
    }
    void Press(SDL_Scancode key) {
        // Down and up each get a frame of their own, so one press advances the engine by two
        // frames.
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = key;
            e.key.keysym.sym = SDL_GetKeyFromScancode(key);
            SDL_PushEvent(&e);
            Step();
        }
    }

    std::unique_ptr<gb::test::EngineContainer> container;
    DebugPanel* panel = nullptr;
    DebugPanelView* view = nullptr;
};

TEST_F(DebugPanelViewTest, TheKeyboardWorksAToggleAndTheChoiceRunsAfterTheFrame) {
    bool slow = false;
    int built = 0;
    panel->AddToggle("Cheats", {"Slow", [&] { return slow; },
                                [&](bool on) {
                                    slow = on;
                                    // Changing the registry from an action is safe.
                                    panel->AddButton("Cheats", {"Added " + std::to_string(++built), [] {}});
                                }});
    panel->AddActionGroup("Cheats", {"Currencies", {{"Coins", [] {}}, {"Gems", [] {}}}});
    platform->SetDebugGuiOpen(true);
    Step(2);
    EXPECT_GT(view->frameTimes().count(), 0u) << "frames are timed while the panel is open";
    // The keyboard enters the panel on one of the page's entries; the toggle is the topmost.
    Press(SDL_SCANCODE_DOWN);
    // Stops as soon as the toggle is on, since another Space could switch it off again. Landing on
    // Coins or Gems first does no harm: their actions are empty.
    for (int steps = 0; steps < 4 && !slow; ++steps) {
        Press(SDL_SCANCODE_UP);
        Press(SDL_SCANCODE_SPACE);
    }
    EXPECT_TRUE(slow) << "the toggle was reached and switched";
    EXPECT_EQ(built, 1);
    // Only the button added by the toggle's action counts here; the Currencies group is not among
    // the buttons.
    EXPECT_EQ(panel->pages()[0].buttons.size(), 1u);
    Step(3);
    EXPECT_TRUE(platform->IsDebugGuiOpen());
    Press(SDL_SCANCODE_F1);
    EXPECT_FALSE(platform->IsDebugGuiOpen()) << "F1 closes it even while the keyboard works the panel";
}

TEST_F(DebugPanelViewTest, AChoiceOffersItsOptionsAndRunsThePickedOneAfterTheFrame) {
    std::vector<std::string> picked;
    panel->AddChoice("Quality", {"Shadows",
                                 {"on", "off"},
                                 [] { return std::string("off"); },
                                 [&](std::string_view option) { picked.emplace_back(option); }});
    platform->SetDebugGuiOpen(true);
    Step(2);
    // The keyboard enters the panel on the page's first entry: the choice's first option.
    Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_SPACE);
    // No extra step is needed: the frames inside Press have already run the choice, and just once.
    EXPECT_EQ(picked, (std::vector<std::string>{"on"}));
    Press(SDL_SCANCODE_RIGHT);
    Press(SDL_SCANCODE_SPACE);
    EXPECT_EQ(picked, (std::vector<std::string>{"on", "off"})) << "the option beside it";
}

TEST_F(DebugPanelViewTest, DisposingTheViewTakesItOffTheScreen) {
    platform->SetDebugGuiOpen(true);
    Step();
    // Disposed while the GUI is still open and the engine still runs. TearDown calls Dispose
    // again, so it has to bear a second call.
    container->Dispose();
    EXPECT_NO_FATAL_FAILURE(Step(2)) << "the platform no longer calls into the view";
}

}  // namespace
}  // namespace gb::debug
