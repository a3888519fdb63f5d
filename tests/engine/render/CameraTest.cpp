/*
 * Checks how a camera maps world points to screen pixels and back, how it adapts its framing to
 * the screen's shape, and how the main camera and the drawn layers are chosen. The fixture owns a
 * headless engine; cameras are components on objects in its world, and the screen size is set
 * through the engine's info. Expected pixels come from the pinhole formula, with the origin at the
 * bottom left and z as the distance ahead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::render {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(const std::string& name = "Camera") {
        auto& object = host.world().CreateGameObject(name);
        return object.AddComponent<Camera>();
    }
    // Changes the size in the engine's info and does not touch the camera, so a projection made
    // afterwards has to use the current values.
    void SetScreen(int width, int height) {
        host.engine->info().screenWidth = width;
        host.engine->info().screenHeight = height;
    }

    test::HeadlessEngine host;
};

TEST_F(CameraTest, ProjectsRightUpAndAheadTheWayTheScreenShowsThem) {
    Camera& camera = MakeCamera();
    camera.transform().SetPosition({0, 0, -10});
    glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    // Half of the headless engine's starting screen of 540 x 960; the test sets no size itself.
    EXPECT_NEAR(centre.x, 270, 1e-3);
    EXPECT_NEAR(centre.y, 480, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 270) << "+X is to the right of a camera looking along +Z";
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 480) << "+Y is up, screen origin bottom-left";
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";

    // Turned to look along +X, the same point is straight ahead.
    camera.transform().SetPosition({-10, 0, 0});
    // A yaw of 90 degrees turns the view direction from +Z to +X.
    camera.transform().SetEulerAngles({0, 90, 0});
    glm::vec3 ahead = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 270, 1e-2);
    EXPECT_NEAR(ahead.y, 480, 1e-2);
}

TEST_F(CameraTest, ScreenPointsAndRaysInvertTheProjection) {
    Camera& camera = MakeCamera();
    camera.transform().SetPosition({3, 12, -9});
    camera.transform().SetEulerAngles({50, 20, 0});
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2, 1, 4), glm::vec3(-3, 0.5f, 1)}) {
            glm::vec3 screen = camera.WorldToScreenPoint(world);
            // Works because the screen point keeps its depth in z. The ray below gets x and y
            // alone, so it can fix a line but not a point on it.
            glm::vec3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0, 1e-3) << "orthographic " << orthographic;
            Camera::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
            glm::vec3 toPoint = world - ray.origin;
            // The cross product vanishes when the offset is parallel to the ray, whatever the
            // depth. It would also vanish for a ray pointing backwards, which the dot product
            // below rules out.
            EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0, 2e-3) << "the ray passes the point";
            EXPECT_GT(glm::dot(toPoint, ray.direction), 0);
        }
    }
}

// A point on the reference's horizontal edge, 10 units ahead, for a camera at the origin.
glm::vec3 HorizontalEdge(const Camera& camera) {
    float reference = camera.referenceResolution.x / camera.referenceResolution.y;
    // The field of view is vertical, so the half height at distance 10 is tan(fov / 2) * 10 and
    // the aspect ratio turns it into a half width. For example, 60 degrees and a 9:16 reference
    // give 0.577 * 0.5625 * 10 = 3.25.
    float halfWidth = std::tan(glm::radians(camera.fieldOfView) / 2) * reference * 10;
    return {halfWidth, 0, 10};
}

TEST_F(CameraTest, FramingKeepsTheReferenceWidthOnNarrowerScreensAndTheHeightOnWider) {
    Camera& camera = MakeCamera();
    struct Screen {
        int width, height;
        bool edgeAtBorder;  // the reference's horizontal edge lands on the screen's edge
    };
    for (Screen s :
         {Screen{540, 960, true}, Screen{1080, 2340, true}, Screen{720, 1800, true}, Screen{960, 960, false}}) {
        SetScreen(s.width, s.height);
        float x = camera.WorldToScreenPoint(HorizontalEdge(camera)).x;
        if (s.edgeAtBorder) {
            EXPECT_NEAR(x, static_cast<float>(s.width), 0.05f) << s.width << "x" << s.height;
        } else {
            // On a square screen the height decides the scale, so the edge moves inwards. With a
            // 9:16 reference it lands at 480 + 480 * 0.5625 = 750, below the limit of 768.
            EXPECT_LT(x, static_cast<float>(s.width) * 0.8f) << "wider screens show more at the sides";
            // ... while the vertical field of view is the designed one.
            float top = std::tan(glm::radians(camera.fieldOfView) / 2) * 10;
            EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 10}).y, static_cast<float>(s.height), 0.05f);
        }
    }
}

TEST_F(CameraTest, MainIsTheEnabledBaseCameraOfLowestDepth) {
    EXPECT_EQ(Camera::Main(host.world()), nullptr);
    Camera& far = MakeCamera("Far");
    far.depth = 5;
    Camera& near = MakeCamera("Near");
    near.depth = -1;
    Camera& overlay = MakeCamera("Overlay");
    overlay.renderType = CameraType::Overlay;
    // The lowest depth of the three, so a search that ignored the render type would pick the
    // overlay.
    overlay.depth = -10;
    EXPECT_EQ(Camera::Main(host.world()), &near);
    // A camera drops out both when its component is disabled, as here, and when its object is
    // inactive, as below.
    near.SetEnabled(false);
    EXPECT_EQ(Camera::Main(host.world()), &far);
    far.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(host.world()), nullptr) << "overlays are never the main camera";
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera& camera = MakeCamera();
    camera.cullingMask = (1u << 0) | (1u << 5);
    EXPECT_TRUE(camera.DrawsLayer(0));
    EXPECT_TRUE(camera.DrawsLayer(5));
    EXPECT_FALSE(camera.DrawsLayer(4));
    // Layers 32 and -1 lie outside a 32-bit mask. In C++ a shift by such a count is undefined, so
    // they need an answer that does not depend on one.
    EXPECT_FALSE(camera.DrawsLayer(32));
    EXPECT_FALSE(camera.DrawsLayer(-1));
}

}  // namespace
}  // namespace gb::engine::render
