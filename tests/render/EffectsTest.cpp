/*
 * Renders small scenes with one effect or a few each and judges them by the pixels read back:
 * dissolve, scrolling stripes, camera layers and overlays, fog, particles and trails. Each test
 * sets up its objects, takes a frame, which steps the engine once before reading, and samples it
 * at world points projected through the base camera. Colour limits are mostly loose, leaving room
 * for lighting, while counts from the device's stats are exact.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

// Doubles as the expected colour wherever a test claims that nothing was drawn.
const glm::vec3 kEffectsBackdrop{0, 0, 0};

// The world's effects, each seen against a black backdrop from a camera looking along +Z.
class EffectsTest : public SceneTest {
protected:
    EffectsTest() : SceneTest(kEffectsBackdrop) {}
};

TEST_F(EffectsTest, DissolveCutsAwayItsShareOfTheSurface) {
    MeshRenderer& box = Mesh("Box", "Models/Box", {0, 0, 0}, {1, 1, 1, 1});
    box.transform().SetLocalScale(glm::vec3(3));
    int whole = Covered(Frame(), {0, 0, 0}, 40);
    // A half-size of 40 spans -40 to 40, 81 pixels a side, so the scaled box must fill the whole
    // square of 6561.
    EXPECT_EQ(whole, 81 * 81);
    box.material.SetFloat("Dissolve", 0.5f);
    int half = Covered(Frame(), {0, 0, 0}, 40);
    // Half dissolved need not mean exactly half the pixels: anything between 820 and 5740 of the
    // 6561 passes.
    EXPECT_GT(half, whole / 8);
    EXPECT_LT(half, whole * 7 / 8);
    box.material.SetFloat("Dissolve", 1);
    EXPECT_EQ(Covered(Frame(), {0, 0, 0}, 40), 0);
}

TEST_F(EffectsTest, StripesScrollWithTime) {
    // Grey, so that light does not saturate the stripes away.
    MeshRenderer& belt = Mesh("Belt", "Models/Box", {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    belt.transform().SetLocalScale({4, 4, 1});
    belt.material.SetFloat("_Stripes", 4);
    belt.material.SetVector("_TimeOffset", {0, 0.5f, 0, 0});
    PixelBuffer first = Frame();
    std::vector<int> column, later;
    // The belt is grey, so the red channel alone tells light from dark. Column 270 is the middle
    // of the 540-pixel window.
    for (int y = 300; y < 660; ++y) column.push_back(first.At(270, y).r);
    EXPECT_NE(*std::min_element(column.begin(), column.end()), *std::max_element(column.begin(), column.end()))
        << "light and dark stripes";
    // Nine steps and the one inside Frame() make ten frames, a sixth of a second at 60 a second.
    Step(9);
    PixelBuffer next = Frame();
    for (int y = 300; y < 660; ++y) later.push_back(next.At(270, y).r);
    EXPECT_NE(column, later) << "a sixth of a second later the stripes have moved";
}

TEST_F(EffectsTest, LayersOverlaysAndBlending) {
    Mesh("Hidden", "Models/Box", {-2, 2, 0}, {1, 0, 0, 1}).gameObject().SetLayer(3);
    // Clears only bit 3, so this camera still draws layer 4. The sphere there stays hidden behind
    // the near box in its picture, and blue at the centre can only come from the overlay.
    camera->cullingMask = ~(1u << 3);
    Mesh("Near", "Models/Box", {0, 0, -5}, {0, 1, 0, 1});
    // Behind the near box, but drawn by an overlay camera: on top.
    auto& overlayObject = Object("Overlay", {0, 0, -10});
    // Stands where the base camera does, so the sphere lands on the same centre pixel as the green
    // box.
    auto& overlay = overlayObject.AddComponent<Camera>();
    overlay.renderType = CameraType::Overlay;
    overlay.cullingMask = 1u << 4;
    Mesh("OnTop", "Models/Sphere", {0, 0, 5}, {0, 0, 1, 1}).gameObject().SetLayer(4);
    Mesh("Glass", "Models/Box", {2, -2, 0}, {1, 1, 1, 0.5f});
    PixelBuffer frame = Frame();
    EXPECT_TRUE(Near(At(frame, {-2, 2, 0}), kEffectsBackdrop, 1)) << "the camera leaves layer 3 out";
    glm::u8vec4 centre = At(frame, {0, 0, 0});
    EXPECT_GT(centre.b, 150);
    EXPECT_LT(centre.g, 20) << "the overlay draws over the base camera's picture";
    glm::u8vec4 glass = At(frame, {2, -2, 0});
    EXPECT_GT(glass.r, 60);
    EXPECT_LT(glass.r, 200) << "half of a lit white over black";
    EXPECT_EQ(device->stats().cameras, 2);
}

TEST_F(EffectsTest, FogClearsToItsColourAndSwallowsTheDistance) {
    auto& lighting = Object("Fog").AddComponent<Lighting>();
    lighting.fog = true;
    lighting.fogColor = {0.6f, 0.7f, 0.8f, 1};
    // The near box is about 6 units from the camera, just past the start; the far box's sampled
    // point is 46 away, well beyond the end.
    lighting.fogStart = 5;
    lighting.fogEnd = 30;
    Mesh("Near", "Models/Box", {-1, 0, -4}, {1, 0, 0, 1});
    Mesh("Far", "Models/Box", {2, 0, 40}, {1, 0, 0, 1}).transform().SetLocalScale(glm::vec3(8));
    PixelBuffer frame = Frame();
    // A corner pixel that no box reaches: the fog's colour has replaced the camera's black
    // background.
    EXPECT_TRUE(Near(frame.At(3, 3), {0.6f, 0.7f, 0.8f}, 1)) << "the backdrop is the fog";
    EXPECT_GT(At(frame, {-1, 0, -4}).r, 200);
    EXPECT_LT(At(frame, {-1, 0, -4}).b, 40) << "close by: hardly any fog";
    EXPECT_TRUE(Near(At(frame, {2, 0, 36}), {0.6f, 0.7f, 0.8f}, 2)) << "beyond the fog's end: all fog";
}

TEST_F(EffectsTest, ParticlesAndTrailsAreDrawn) {
    auto& sparks = Object("Sparks", {-2, 0, 0}).AddComponent<ParticleSystem>();
    // With no steady emission the burst is the only source, and with no speed the 40 sparks stay
    // near their system. Their lifetime outlasts the frames stepped below.
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 40}};
    sparks.startSpeed = 0;
    sparks.startSize = 0.6f;
    sparks.shape = ParticleShape::Sphere;
    sparks.radius = 0.5f;
    sparks.startColor = {1, 0.8f, 0.2f, 1};
    sparks.startLifetime = 10;
    auto& additive = Object("Glow", {2, 0, 0}).AddComponent<ParticleSystem>();
    additive.rateOverTime = 0;
    additive.bursts = {{0, 1}};
    additive.startSpeed = 0;
    additive.shape = ParticleShape::Point;
    additive.startSize = 1;
    additive.blend = ParticleBlend::Additive;
    additive.startLifetime = 10;

    // Steps seven frames itself, moving from x = -3 to x = 3, so the ribbon's sample at x = 0 lies
    // midway along the path.
    LayTrail({-3, -3, 0});
    PixelBuffer frame = Frame();
    EXPECT_GT(Covered(frame, {-2, 0, 0}, 20), 200) << "the burst around its system";
    glm::u8vec4 glow = At(frame, {2, 0, 0});
    EXPECT_GT(glow.r, 200) << "a soft white dot at its centre";
    // The dot is 1 wide, so its square reaches 0.5 each way. The point (0.42, 0.42) from the
    // centre is inside that square but 0.59 away, outside the circle.
    EXPECT_TRUE(Near(At(frame, {2.42f, 0.42f, 0}), kEffectsBackdrop, 2)) << "round: its square's corners are clear";
    glm::u8vec4 ribbon = At(frame, {0, -3, 0});
    EXPECT_GT(ribbon.g, 200);
    EXPECT_LT(ribbon.r, 20) << "the trail's colour along its path";
    // The ribbon is centred on y = -3 and reaches only to -2.75.
    EXPECT_TRUE(Near(At(frame, {0, -2, 0}), kEffectsBackdrop, 1)) << "half a unit wide, no more";
    // 40 sparks and the single glow: none has expired and none has been added.
    EXPECT_EQ(device->stats().particles, 41);
    EXPECT_EQ(device->stats().trails, 1);
}

}  // namespace
}  // namespace gb::engine::render::testing
