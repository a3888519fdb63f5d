#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

const glm::vec3 kQualityBackdrop{0.1f, 0.1f, 0.15f};

int QualityChannelDistance(glm::u8vec4 a, glm::u8vec4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// What the renderer's quality switches change in a frame: a lit box and sphere over a dark
// backdrop, a label on a canvas below them, and whatever a test adds.
class RenderQualityTest : public SceneTest {
protected:
    RenderQualityTest() : SceneTest(kQualityBackdrop) {}

    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sun->color = glm::vec4(1);
        auto& box = Mesh("Box", "Models/Box", {-1.5f, 2, 0}, {1, 0.1f, 0.1f, 1});
        box.transform().SetLocalScale(glm::vec3(1.6f));
        box.transform().SetEulerAngles({0, 0, 30});  // slanted edges show how finely they are drawn
        Mesh("Sphere", "Models/Sphere", {1.5f, 2, 0}, {0.1f, 1, 0.1f, 1}).transform().SetLocalScale(glm::vec3(2));

        auto& canvas = Object("Canvas").AddComponent<ui::Canvas>();
        auto& label = world().CreateGameObject("Label");
        label.transform().SetParent(&canvas.gameObject().transform(), false);
        auto& rect = label.AddComponent<ui::RectTransform>();
        rect.sizeDelta = {800, 200};
        rect.anchoredPosition = {0, -500};
        auto& text = label.AddComponent<ui::Text>();
        text.text = "QUALITY";
        text.fontSize = 120;
    }

    // Neighbouring pixels, across and up, that differ by at least `step` (channels summed)
    // within the rows [top, bottom): hard edges, as a sharp picture has them.
    static int HardSteps(const PixelBuffer& frame, int bottom, int top, int step) {
        int count = 0;
        for (int y = bottom; y < top - 1; ++y)
            for (int x = 0; x + 1 < frame.width(); ++x) {
                count += QualityChannelDistance(frame.At(x, y), frame.At(x + 1, y)) >= step;
                count += QualityChannelDistance(frame.At(x, y), frame.At(x, y + 1)) >= step;
            }
        return count;
    }
};

TEST_F(RenderQualityTest, DefaultsDrawEverythingAtTheWindowsResolution) {
    const RenderQuality quality = device->quality();
    EXPECT_EQ(quality.resolutionScale, 1.f);
    EXPECT_TRUE(quality.shadows);
    EXPECT_TRUE(quality.effects);
}

// The scene's top half holds the box and sphere, the label sits in the bottom third.
TEST_F(RenderQualityTest, HalfScaleDrawsTheSceneCoarselyWhileTheUiStaysSharp) {
    const PixelBuffer full = Shot("QualityFull");
    device->quality().resolutionScale = 0.5f;
    const PixelBuffer half = Shot("QualityHalf");
    ASSERT_EQ(half.width(), kWidth) << "the scene is stretched over the whole window";
    ASSERT_EQ(half.height(), kHeight);

    // The scene is all there, in its colours ...
    EXPECT_GT(At(half, {-1.5f, 2, 0}).r, 200);
    EXPECT_GT(At(half, {1.5f, 2, 0}).g, 200);
    EXPECT_TRUE(Near(half.At(5, kHeight - 5), kQualityBackdrop, 1));
    // ... but each of its pixels covers four of the window's: stretched smoothly, no edge against
    // the backdrop is a single hard step any more.
    const int strong = 200;
    const int sceneFull = HardSteps(full, kHeight / 2, kHeight, strong);
    const int sceneHalf = HardSteps(half, kHeight / 2, kHeight, strong);
    EXPECT_GT(sceneFull, 400) << "the meshes' outlines at full resolution";
    EXPECT_LT(sceneHalf, sceneFull / 10);

    // The label is drawn at the window's resolution either way: the same pixels.
    int labelPixels = 0, differing = 0;
    for (int y = 0; y < kHeight / 3; ++y)
        for (int x = 0; x < kWidth; ++x) {
            labelPixels += !Near(full.At(x, y), kQualityBackdrop, 2);
            differing += full.At(x, y) != half.At(x, y);
        }
    EXPECT_GT(labelPixels, 2000) << "the label shows";
    EXPECT_EQ(differing, 0);

    device->quality().resolutionScale = 1;
    const PixelBuffer back = Frame();
    EXPECT_EQ(HardSteps(back, kHeight / 2, kHeight, strong), sceneFull) << "back to the full picture";
}

TEST_F(RenderQualityTest, ScalesThatCannotBeDrawnDrawTheFullPicture) {
    const int full = HardSteps(Frame(), kHeight / 2, kHeight, 200);
    for (float scale : {0.f, -0.5f, 1.5f}) {
        device->quality().resolutionScale = scale;
        EXPECT_EQ(HardSteps(Frame(), kHeight / 2, kHeight, 200), full) << scale;
    }
    device->quality().resolutionScale = 0.001f;  // less than a pixel: one pixel, stretched over the window
    EXPECT_EQ(HardSteps(Frame(), kHeight / 2, kHeight, 30), 0);
    EXPECT_EQ(log.Texts(core::LogLevel::Error).size(), 0u);
}

TEST_F(RenderQualityTest, EffectsOffDrawsNoParticlesOrTrailsWhileTheyGoOnMoving) {
    auto& sparks = Object("Sparks", {2, -0.5f, 0}).AddComponent<ParticleSystem>();
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 40}};
    sparks.startSpeed = 0;
    sparks.startSize = 0.6f;
    sparks.shape = ParticleShape::Sphere;
    sparks.radius = 0.5f;
    sparks.startColor = {1, 0.8f, 0.2f, 1};
    sparks.startLifetime = 10;
    LayTrail({-3, -2, 0});
    PixelBuffer on = Frame();
    ASSERT_GT(Covered(on, {2, -0.5f, 0}, 20), 200) << "the burst shows";
    ASSERT_GT(At(on, {0, -2, 0}).g, 200) << "the trail shows";

    device->quality().effects = false;
    PixelBuffer off = Shot("QualityNoEffects");
    EXPECT_EQ(Covered(off, {2, -0.5f, 0}, 20), 0);
    EXPECT_TRUE(Near(At(off, {0, -2, 0}), kQualityBackdrop, 1));
    EXPECT_EQ(device->stats().particles, 0);
    EXPECT_EQ(device->stats().trails, 0);
    EXPECT_GT(At(off, {-1.5f, 2, 0}).r, 200) << "the meshes stay";
    EXPECT_EQ(sparks.particleCount(), 40) << "the particles live on, unseen";

    device->quality().effects = true;
    EXPECT_GT(Covered(Frame(), {2, -0.5f, 0}, 20), 200);
    EXPECT_EQ(device->stats().particles, 40);
}

TEST_F(RenderQualityTest, ShadowsOffLeavesOutContactShadowsOnly) {
    auto& shadow = Mesh("Shadow", "Models/Box", {-2, -2, 0}, {0.02f, 0.02f, 0.02f, 0.6f});
    shadow.contactShadow = true;
    Mesh("Dark", "Models/Box", {2, -2, 0}, {0.02f, 0.02f, 0.02f, 0.6f});
    PixelBuffer on = Frame();
    ASSERT_FALSE(Near(At(on, {-2, -2, 0}), kQualityBackdrop, 2)) << "the shadow darkens the backdrop";

    device->quality().shadows = false;
    PixelBuffer off = Frame();
    EXPECT_TRUE(Near(At(off, {-2, -2, 0}), kQualityBackdrop, 1));
    EXPECT_EQ(At(off, {2, -2, 0}), At(on, {2, -2, 0})) << "a dark mesh that is no shadow stays";
}

}  // namespace
}  // namespace gb::engine::render::testing
