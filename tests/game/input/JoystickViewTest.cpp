/*
 * Checks the joystick view on a canvas: the sizes it gives the joystick, where its marker and bar
 * go, how the bar stretches and turns, and how it fades, hides and stops listening. The finger
 * drives the joystick and the view follows the joystick, so the tests step frames and then compare
 * alphas, scales and screen positions. Tests on the shared fixture step a frame before any press,
 * because the view sizes the joystick and hides its images in its first frame. The last test
 * builds its own host without the input module.
 */
#include <cmath>
#include <glm/trigonometric.hpp>
#include <ostream>

#include "JoystickViewFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineContainer.h"

namespace gb::input::test {

// The default tolerance is a twentieth of a pixel; the checks on unit vectors pass a tighter one.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(JoystickViewTest, OnItsFirstFrameItSizesTheJoystickAndHidesItsImages) {
    // Read before the first frame, which changes the images. Converting to vec3 drops the alpha,
    // so only the colour is compared later.
    std::vector<glm::vec3> colours;
    for (auto& image : view->images) colours.emplace_back(image->color);
    // With no images, the alpha checks would compare two empty lists and pass without proving
    // anything.
    ASSERT_FALSE(colours.empty());
    Frame();

    EXPECT_GT(view->size, 0.f);
    EXPECT_EQ(joystick->Size, view->size);
    EXPECT_EQ(joystick->Threshold, view->threshold);
    EXPECT_EQ(Alphas(), All(0));
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(glm::vec3(view->images[i]->color), colours[i]) << "the colour stays, only the alpha goes";
}

TEST_F(JoystickViewTest, APressShowsTheMarkerAndTheBarUnderTheFinger) {
    Frame();
    finger.Press({200, 300});
    Frame();
    EXPECT_EQ(Alphas(), All(1));
    ExpectNear(ScreenPivot(view->originMarker), {200, 300});
    ExpectNear(ScreenPivot(view->span), {200, 300});
    EXPECT_EQ(SpanScale(), 1.f) << "no distance yet: the bar keeps its own length";
}

struct FollowCase {
    const char* name;
    glm::vec2 drag;
};
void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }

class JoystickViewFollowTest : public JoystickViewTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(JoystickViewFollowTest, TheBarStretchesAndTurnsTowardsTheKnob) {
    Frame();
    finger.Press(kCentre);
    Frame();
    finger.MoveTo(kCentre + GetParam().drag);
    Frame();
    Frame();  // and keeps following on later frames

    // The knob goes no further than view->size, so a longer drag counts only up to that; the short
    // drag (3, 4) has length 5.
    float distance = std::min(glm::length(GetParam().drag), view->size);
    EXPECT_FLOAT_EQ(joystick->Distance(), distance);
    float thickness = view->span->Size().y;
    // The scale is the distance in bar thicknesses times spanCoef, but at least 1. With a
    // thickness of 20 and a spanCoef of 1, a distance of 60 would give 3, and a distance of 5
    // would give 0.25 and so stay at 1.
    EXPECT_FLOAT_EQ(SpanScale(), std::max(1.f, distance / thickness * view->spanCoef));
    // The bar runs from the marker towards the knob, and the marker turns with it.
    glm::vec2 heading = glm::normalize(GetParam().drag);
    ExpectNear(glm::normalize(SpanFarEnd() - ScreenPivot(view->span)), heading, 1e-3f);
    float markerTurn = view->originMarker->Placement().rotation();
    // The angle is compared as a direction, so -90 and 270 degrees count as the same turn.
    ExpectNear({std::cos(glm::radians(markerTurn)), std::sin(glm::radians(markerTurn))}, heading, 1e-3f);
    ExpectNear(ScreenPivot(view->originMarker), kCentre);  // the marker stays where the finger went down
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickViewFollowTest,
                         ::testing::Values(FollowCase{"Right", {60, 0}}, FollowCase{"Up", {0, 60}},
                                           FollowCase{"DownLeft", {-30, -40}}, FollowCase{"Short", {3, 4}},
                                           FollowCase{"BeyondTheRim", {0, -400}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickViewTest, AReleaseShrinksTheBarAndFadesOutOverAFifthOfASecond) {
    Frame();
    finger.Press(kCentre);
    Frame();
    finger.MoveTo(kCentre + glm::vec2(100, 0));
    Frame();
    const float stretched = SpanScale();
    // Without a stretched bar, the shrinking checked below would show nothing.
    ASSERT_GT(stretched, 1.f);

    finger.Release();
    Frame(6);  // about halfway
    EXPECT_GT(Alphas().front(), 0.f);
    EXPECT_LT(Alphas().front(), 1.f);
    EXPECT_GT(SpanScale(), 1.f);
    EXPECT_LT(SpanScale(), stretched);

    // With the 6 frames before, this makes 13, just past the end of the fade.
    Frame(7);
    EXPECT_EQ(Alphas(), All(0));
    EXPECT_FLOAT_EQ(SpanScale(), 1.f);
    finger.MoveTo(kCentre + glm::vec2(0, 90));
    Frame();
    EXPECT_FLOAT_EQ(SpanScale(), 1.f) << "the bar no longer follows the finger";
}

TEST_F(JoystickViewTest, APressDuringTheFadeShowsTheViewAgainAtTheNewPlace) {
    Frame();
    finger.Press(kCentre);
    Frame();
    finger.Release();
    // Three frames leave the fade still running. If the new press did not stop it, it would take
    // the alphas to 0 during the 20 frames that follow.
    Frame(3);
    finger.Press({100, 100});
    Frame(20);  // well past the end of the stopped fade
    EXPECT_EQ(Alphas(), All(1));
    ExpectNear(ScreenPivot(view->originMarker), {100, 100});
}

TEST_F(JoystickViewTest, WhileNotVisibleNothingShowsButTheJoystickStillSteers) {
    Frame();
    view->SetVisible(false);
    finger.Press(kCentre);
    Frame();
    finger.MoveTo(kCentre + glm::vec2(0, 80));
    Frame();
    EXPECT_EQ(Alphas(), All(0));
    // The joystick is 80 pixels off its centre here, so a bar that followed it while hidden could
    // have stretched.
    EXPECT_EQ(SpanScale(), 1.f);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0, 1));
    finger.Release();
    Frame(20);
    EXPECT_EQ(Alphas(), All(0)) << "nor does the release show anything";
}

TEST_F(JoystickViewTest, SwitchedOffWhileShownItHidesAtOnce) {
    Frame();
    finger.Press(kCentre);
    Frame();
    finger.MoveTo(kCentre + glm::vec2(80, 0));
    Frame();
    view->SetVisible(false);
    // No frame is stepped: switching off clears the alphas and the bar's length directly, with no
    // fade.
    EXPECT_EQ(Alphas(), All(0));
    EXPECT_EQ(SpanScale(), 1.f);
    finger.Release();
    Frame(20);
    EXPECT_EQ(Alphas(), All(0)) << "its release does not bring it back";

    view->SetVisible(true);
    finger.Press(kCentre);
    Frame();
    EXPECT_EQ(Alphas(), All(1));
}

TEST_F(JoystickViewTest, ADestroyedViewNoLongerListensToTheJoystick) {
    Frame();
    // Counts are compared with those from before the view went, because the joystick may have
    // other listeners as well.
    auto starts = joystick->OnStart().handlerCount(), ends = joystick->OnEnd().handlerCount();
    engine.world().Destroy(view->gameObject());
    Frame();
    EXPECT_EQ(joystick->OnStart().handlerCount(), starts - 1);
    EXPECT_EQ(joystick->OnEnd().handlerCount(), ends - 1);
    // A full touch with the view gone makes the joystick start and end without it.
    finger.Press(kCentre);
    Frame();
    finger.Release();
    Frame();
    EXPECT_FALSE(joystick->isDragging);
}

TEST_F(JoystickViewTest, APressOnTheUiNeitherSteersNorShowsTheView) {
    auto& button = engine.world().CreateGameObject("Button");
    button.transform().SetParent(&canvas->transform(), false);
    button.AddComponent<engine::ui::RectTransform>().sizeDelta = {200, 200};  // 100 pixels square, centred
    button.AddComponent<engine::ui::Image>();
    Frame();
    finger.Press(kCentre);
    Frame();
    // The finger ends 200 pixels above the press, well off the button, which reaches 50 pixels
    // from its centre. A touch that began on the UI stays ignored after leaving it.
    finger.MoveTo(kCentre + glm::vec2(0, 200));
    Frame();
    EXPECT_FALSE(joystick->isDragging);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));
    EXPECT_EQ(Alphas(), All(0));
    finger.Release();
    Frame();

    // The view's own images are not in the way of the next press where it was shown.
    finger.Press({100, 100});
    Frame();
    finger.Release();
    Frame();
    finger.Press({100, 100});
    Frame();
    EXPECT_TRUE(joystick->isDragging);
    EXPECT_EQ(Alphas(), All(1));
}

TEST(JoystickViewWithoutInputTest, ASceneWithoutTheInputModuleStillLoadsAndTheViewStaysHidden) {
    gb::test::HeadlessEngine host;
    engine::ui::RegisterUiComponents();
    engine::scene::ComponentRegistry::Register<JoystickView>();
    host.world().SetActiveScene(host.world().CreateScene("Game"));
    // No input installer runs on this container, so there is no joystick for the view to find.
    gb::test::EngineContainer container{host};
    auto& root = container.InstantiatePrefab("UI/JoystickView");
    host.Step();
    // The images are hidden even though no joystick is there to drive them.
    for (auto& image : root.GetComponent<JoystickView>()->images) EXPECT_EQ(image->color.a, 0.f);
    EXPECT_TRUE(host.log.Texts(engine::core::LogLevel::Error).empty());
    // The view goes first, while the container and the host are still alive.
    host.world().DestroyImmediate(root);
}

}  // namespace gb::input::test
