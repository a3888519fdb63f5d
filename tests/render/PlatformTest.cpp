/*
 * Checks how SDL events become pointer, pause, quit and debug GUI behaviour, at two levels. The
 * SdlPointerInput tests hand events straight to Translate and compare the optional PointerEvent it
 * returns. The held button and the touching fingers carry over from call to call, so the order of
 * the lines in a test matters. The SdlPlatformTest cases push events into SDL's queue, run frames
 * with Step, and then look at what listeners received or what state the platform is in.
 */
#include <SDL.h>

#include "engine/app/SdlPointerInput.h"
#include "render/GlFixture.h"

namespace gb::engine::app {
namespace {
using input::PointerEvent;
using Type = PointerEvent::Type;

// SDL_Event is a union, so the type decides which member gets the coordinates; every type other
// than motion is filled in as a left button event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from its top left, not as pixels: (0.5,
// 0.25) on a 540x960 surface is pointer position (270, 720), since y is flipped.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The ASSERT guards the dereferences below it, but it returns from this helper only: the calling
// test carries on with its next event.
void ExpectEvent(const std::optional<PointerEvent>& e, Type type, glm::vec2 at, int fingers) {
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->type, type);
    EXPECT_NEAR(e->position.x, at.x, 1e-3);
    EXPECT_NEAR(e->position.y, at.y, 1e-3);
    EXPECT_EQ(e->fingers, fingers);
}

TEST(SdlPointerInput, TheMouseIsThePointerInDrawablePixelsFromTheBottomLeft) {
    SdlPointerInput input;
    input.SetSurface({540, 960}, {1080, 1920});  // a high-density display: two pixels per point
    // Window points are scaled by two and y is flipped against the drawable height: x = 10 * 2 =
    // 20, y = 1920 - 20 * 2 = 1880. No button is held, so the finger count is 0.
    ExpectEvent(input.Translate(Mouse(SDL_MOUSEMOTION, 10, 20)), Type::Move, {20, 1880}, 0);
    ExpectEvent(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900)), Type::Down, {200, 120}, 1);
    ExpectEvent(input.Translate(Mouse(SDL_MOUSEMOTION, 110, 900)), Type::Move, {220, 120}, 1);
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 110, 900))) << "a second press of a held button";
    ExpectEvent(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 120, 900)), Type::Up, {240, 120}, 0);
    // The left button was released just above, so this press is refused for its SDL_TOUCH_MOUSEID
    // source and not as a repeated press.
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID))) << "touches come as fingers";
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(input.Translate(right));
}

TEST(SdlPointerInput, TheFirstFingerIsThePointerAndOthersOnlyCount) {
    SdlPointerInput input;
    input.SetSurface({540, 960}, {540, 960});
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)), Type::Down, {270, 720}, 1);
    // A further finger going down is a Move at the first finger's unchanged position; only the
    // count tells listeners about it.
    ExpectEvent(input.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)), Type::Move, {270, 720}, 2);
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f))) << "the second finger does not steer";
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 5, 5))) << "no mouse while fingers touch";
    ExpectEvent(input.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)), Type::Move, {270, 480}, 2);
    // Lifting the second finger is again a Move where finger 7 rests. Up comes only when the last
    // finger leaves.
    ExpectEvent(input.Translate(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f)), Type::Move, {270, 480}, 1);
    ExpectEvent(input.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)), Type::Up, {270, 480}, 0);
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f))) << "a finger already lifted";
    EXPECT_EQ(input.touchCount(), 0);
}

// The platform on a real window, fed through SDL's own event queue.
class SdlPlatformTest : public render::testing::GlTest {
protected:
    // SDL copies the event into its queue, so passing the address of the local parameter is
    // enough.
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.windowID = SDL_GetWindowID(platform->window());
        return e;
    }
    SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(platform->window());
        return e;
    }
};

TEST_F(SdlPlatformTest, FillsInTheScreenAndFeedsThePointer) {
    const auto& info = engine->info();
    EXPECT_FALSE(info.headless);
    EXPECT_EQ(glm::ivec2(info.screenWidth, info.screenHeight), platform->drawableSize());
    EXPECT_EQ(info.safeArea.width, static_cast<float>(info.screenWidth));
    EXPECT_GT(info.dpi, 0);

    std::vector<PointerEvent> seen;
    // The display may move the pointer into the new window; presses are what is tested here.
    engine->pointer().AddListener([&](const PointerEvent& e) {
        if (e.type != Type::Move) seen.push_back(e);
    });
    // Press and release are both queued before a single Step, so one frame must deliver the two in
    // order without merging them.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40));
    Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
    Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, Type::Down);
    // Drawable pixels per window point. At a scale of 2, a press 40 points below the top lands 80
    // pixels below the drawable's top edge.
    float scale = static_cast<float>(info.screenWidth) / kWidth;
    EXPECT_NEAR(seen[0].position.y, static_cast<float>(info.screenHeight) - 40 * scale, 1e-3);
    EXPECT_EQ(seen[1].type, Type::Up);
    EXPECT_FALSE(engine->pointer().isDown());
}

TEST_F(SdlPlatformTest, ReportsPausesOnceAndQuits) {
    std::vector<bool> pauses;
    engine->AddPauseListener([&](bool paused) { pauses.push_back(paused); });
    // Minimized and hidden both mean paused, so the second adds no call; restored reports false,
    // and going to the background, which is not a window event, reports true again.
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_HIDDEN));
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    Step();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(engine->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(SdlPlatformTest, F1AndAThreeFingerTapOpenAndCloseTheDebugGui) {
    int builds = 0;
    platform->SetDebugGui([&] { ++builds; });
    EXPECT_FALSE(platform->IsDebugGuiOpen());
    Step();
    EXPECT_EQ(builds, 0) << "closed: not built";
    Push(Key(SDLK_F1));
    Step();
    EXPECT_TRUE(platform->IsDebugGuiOpen());
    EXPECT_EQ(builds, 1);
    Push(Key(SDLK_F1));
    Step();
    EXPECT_FALSE(platform->IsDebugGuiOpen());

    // All three fingers go down and up within one frame, and the GUI must still toggle exactly
    // once.
    for (SDL_FingerID id : {1, 2, 3}) Push(Finger(SDL_FINGERDOWN, id, 0.5f, 0.5f));
    for (SDL_FingerID id : {1, 2, 3}) Push(Finger(SDL_FINGERUP, id, 0.5f, 0.5f));
    Step();
    EXPECT_TRUE(platform->IsDebugGuiOpen());
    // The GUI is open at this point, so a tap wrongly counted as three fingers would close it.
    for (SDL_FingerID id : {1, 2}) Push(Finger(SDL_FINGERDOWN, id, 0.5f, 0.5f));
    Step();
    EXPECT_TRUE(platform->IsDebugGuiOpen()) << "two fingers are not three";
}

}  // namespace
}  // namespace gb::engine::app
