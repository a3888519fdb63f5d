/*
 * Checks that the tongue's blend shape visibly lengthens it on screen. SetUp builds a scene with
 * the tongue at rest, PinkWidth measures how wide its colour spreads in a frame, and the test
 * compares that width before and after setting the shape's weight.
 */
#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

// The frog's tongue, drawn from its shipped models, seen from straight above on a dark floor.
class SpecialWeaponLooksTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the scene is built.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterRenderComponents();
        auto& cameraObject = Object("Camera", {0, 12, 0});
        cameraObject.transform().SetEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->backgroundColor = {0.1f, 0.1f, 0.12f, 1};
        Object("Sun").AddComponent<Light>().intensity = 0.9f;
        Object("Environment").AddComponent<Lighting>().ambientColor = {0.5f, 0.5f, 0.5f, 1};
        auto& tongueObject = Object("Tongue", {2.5f, 0, 0});
        tongue = &tongueObject.AddComponent<SkinnedMeshRenderer>();
        tongue->model = "Models/Weapons/FrogTongue";
        // The only entry, hence index 0 in SetBlendShapeWeight.
        tongue->blendShapes = {{"Stretch", "Models/Weapons/FrogTongueStretched"}};
    }

    // The width of the screen band in which the tongue's pink shows.
    int PinkWidth(const PixelBuffer& frame) {
        // Both start beyond the opposite edge, so the first match sets both, and a frame without
        // pink leaves high below low and yields 0.
        int low = frame.width(), high = -1;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const glm::u8vec4 p = frame.At(x, y);
                // Red must lead the other channels, not just be bright: (200, 90, 110) counts,
                // while a grey (200, 200, 200) or the dark background does not.
                if (p.r > 90 && p.r > p.g + 30 && p.r > p.b + 20) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
            }
        return high < low ? 0 : high - low;
    }

    Camera* camera = nullptr;
    SkinnedMeshRenderer* tongue = nullptr;
};

TEST_F(SpecialWeaponLooksTest, TheTongueStretchesOnScreenWithItsBlendShape) {
    const int rest = PinkWidth(Frame());
    tongue->SetBlendShapeWeight(0, 100);
    PixelBuffer stretched = Shot("FrogTongue");
    const int full = PinkWidth(stretched);
    // Also keeps the next check meaningful: with a rest width of 0, any visible tongue would pass
    // it.
    EXPECT_GT(rest, 0) << "the tongue at rest shows";
    EXPECT_GT(full, rest * 10) << "stretched it reaches far across the screen";
}

}  // namespace
}  // namespace gb::engine::render::testing
