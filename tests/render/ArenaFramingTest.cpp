/*
 * Starts a battle on a given level and screen size and checks that the arena fits the picture,
 * clear of the side margins and the HUD bands. SetUp moves to the level, fires the signal that
 * begins the battle and waits for the camera to settle. The test then measures twice: first by
 * projecting points of the floor's edge through the camera, then by finding the lit pixels of a
 * frame showing only the rim. The second measurement alters the scene for good, so it has to come
 * last.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arena/LevelViewCustomizer.h"
#include "game/arena/PrefabArea.h"
#include "game/levels/ILevelProvider.h"
#include "game/signals/SwitchingToGame.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "render/GameWindowTest.h"

namespace gb::engine::render::testing {
namespace {

struct FramingCase {
    int width, height;
    int level;
    std::string area;
};

// GoogleTest needs unique names of letters, digits and underscores, such as Area_Meadow_540x960.
// The level is left out, so two cases with the same area and size would clash.
std::string Name(const ::testing::TestParamInfo<FramingCase>& info) {
    return info.param.area + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A battle of the real game, with its spawned cars, on a portrait phone screen: once the game
// camera has blended in, the whole rim of the arena is in the picture, inside the side margins,
// on every area, while the camera leans toward the player car.
class ArenaFramingTest : public GameWindowTest, public ::testing::WithParamInterface<FramingCase> {
protected:
    // The size is set in the constructor so that it is in place before the base class's SetUp
    // runs.
    ArenaFramingTest() { windowSize = {GetParam().width, GetParam().height}; }

    void SetUp() override {
        GameWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // checked before the app is used.
        if (IsSkipped() || HasFatalFailure()) return;
        app().Resolve<levels::ILevelProvider>().MoveTo(GetParam().level);
        app().Resolve<di::SignalBus>().Fire(flow::SwitchingToGame{});
        Step(90);  // past the one-second blend from the home camera
        level = app().Resolve<arena::ILevelViewProvider>().Level();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->gameObject().GetComponent<arena::PrefabArea>()->areaId, GetParam().area);
        ASSERT_NE(app().Resolve<spawning::ICharacterViewsProvider>().Player(), nullptr)
            << "the battle has the player car that the game camera leans toward";
    }

    // Draws the rim models alone, in their colours, over black.
    PixelBuffer RimOnly() {
        auto* rim = level->gameObject().GetComponent<arena::LevelViewCustomizer>()->arenaRoot.get();
        auto rimRenderers = rim->GetComponentsInChildren<MeshRenderer>();
        EXPECT_FALSE(rimRenderers.empty());
        // Switches off every mesh that is not part of the rim; nothing is switched back on
        // afterwards.
        for (auto* renderer : world().FindObjectsOfType<MeshRenderer>())
            if (std::find(rimRenderers.begin(), rimRenderers.end(), renderer) == rimRenderers.end())
                renderer->SetEnabled(false);
        for (auto* canvas : world().FindObjectsOfType<ui::Canvas>()) canvas->SetEnabled(false);
        for (auto* lighting : world().FindObjectsOfType<Lighting>()) lighting->fog = false;
        // Black lets the caller tell rim pixels from background by brightness alone.
        Camera::Main(world())->backgroundColor = {0, 0, 0, 1};
        return Frame();
    }

    arena::LevelView* level = nullptr;
};

// The floor's edge, projected by the main camera, then the rim models as drawn.
TEST_P(ArenaFramingTest, TheWholeRimIsInsideTheSideMargins) {
    auto* camera = Camera::Main(world());
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 64; ++i) {
        // 64 points lie 5.625 degrees apart; i = 16 gives 90 degrees, the edge point along +z.
        float angle = 6.2831853f * static_cast<float>(i) / 64;
        glm::vec3 edge =
            level->transform().position() + glm::vec3(std::cos(angle), 0, std::sin(angle)) * level->LevelRadius;
        glm::vec3 seen = camera->WorldToViewportPoint(edge);
        // A point behind the camera could still project to plausible x and y values, so depth is
        // checked too.
        EXPECT_GT(seen.z, 0);
        EXPECT_GT(seen.x, 0.06f) << "edge point " << i;
        EXPECT_LT(seen.x, 0.94f) << "edge point " << i;
        EXPECT_GT(seen.y, 0.15f) << "edge point " << i;
        EXPECT_LT(seen.y, 0.88f) << "edge point " << i;
    }
    // Looking down at the arena at about 55-60 degrees.
    float pitch = glm::degrees(std::asin(-camera->transform().forward().y));
    // For a camera tilted 55 degrees down, forward.y is about -0.819, and the arcsine of 0.819
    // gives the 55 back.
    EXPECT_GE(pitch, 55);
    EXPECT_LE(pitch, 60);

    PixelBuffer frame = RimOnly();
    ASSERT_EQ(frame.width(), GetParam().width);
    // The bounds start inside out, so the first lit pixel sets all four. If none is lit, right
    // stays at -1, which the check after the loop catches.
    int left = frame.width(), right = -1, bottom = frame.height(), top = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            auto c = frame.At(x, y);
            if (std::max({c.r, c.g, c.b}) < 24) continue;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    ASSERT_GE(right, 0) << "the rim is drawn";
    float w = static_cast<float>(frame.width()), h = static_cast<float>(frame.height());
    // On a 540 pixel wide frame, left must fall at about 27 to 54 and right at about 486 to 513.
    EXPECT_GE(left / w, 0.05f) << "left margin";
    EXPECT_LE(right / w, 0.95f) << "right margin";
    EXPECT_LE(left / w, 0.10f) << "the arena fills the width";
    EXPECT_GE(right / w, 0.90f) << "the arena fills the width";
    // Rows count upward from the bottom of the picture. At a height of 960 the rim must stay above
    // row 144 and below about row 845.
    EXPECT_GT(bottom / h, 0.15f) << "clear of the bottom HUD band";
    EXPECT_LT(top / h, 0.88f) << "clear of the top HUD band";
}

// Each level is paired with the area it must load, which SetUp asserts, and runs on both a shorter
// and a taller screen.
INSTANTIATE_TEST_SUITE_P(
    PortraitScreens, ArenaFramingTest,
    ::testing::Values(FramingCase{540, 960, 1, "Area_Meadow"}, FramingCase{540, 960, 10, "Area_Desert"},
                      FramingCase{540, 960, 17, "Area_Snow"}, FramingCase{540, 960, 24, "Area_Volcano"},
                      FramingCase{540, 1170, 1, "Area_Meadow"}, FramingCase{540, 1170, 10, "Area_Desert"},
                      FramingCase{540, 1170, 17, "Area_Snow"}, FramingCase{540, 1170, 24, "Area_Volcano"}),
    Name);

}  // namespace
}  // namespace gb::engine::render::testing
