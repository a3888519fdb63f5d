/*
 * Checks which objects a camera draws and in what order. RenderQueue::Gather collects the world's
 * cameras, lights and drawable components once, and ViewOf then picks and sorts what one camera
 * sees at a given quality. The fixture supplies a camera at z = -10 that looks along +z and a
 * helper that places unit boxes, so distance grows with z. Results are compared by object name.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::render {
namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    RenderQueueTest() {
        ModelPart cube;
        cube.size = glm::vec3(1);
        // The mesh is filled once here and then shared by all boxes, so tests differ only in
        // position, material and object state.
        MeshBuilder::AddPrimitive(*box, cube);
        camera.transform().SetPosition({0, 0, -10});
    }
    // An alpha below 1 is enough to move a box from the opaque list to the transparent one; the
    // tests set no other blend option.
    MeshRenderer& Box(const std::string& name, glm::vec3 position, float alpha = 1) {
        auto& object = host.world().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(box);
        renderer.material.color.a = alpha;
        return renderer;
    }
    static std::vector<std::string> Names(const std::vector<RenderQueue::MeshItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.renderer->gameObject().name());
        return names;
    }

    test::HeadlessEngine host;
    std::shared_ptr<Mesh> box = std::make_shared<Mesh>();
    // Declared after host because its initialiser creates the object in host's world. The world
    // owns the camera; this is only a reference to it.
    Camera& camera = host.world().CreateGameObject("Camera").AddComponent<Camera>();
};

TEST_F(RenderQueueTest, CameraSeesWhatIsVisibleInItsLayersAndView) {
    Box("Shown", {0, 0, 0});
    Box("Disabled", {0, 0, 1}).SetEnabled(false);
    Box("Inactive", {0, 0, 2}).gameObject().SetActive(false);
    // The camera sits at z = -10 facing +z, so z = -20 is behind it. FarLeft is in front but far
    // outside the side of the view.
    Box("Behind", {0, 0, -20});
    Box("FarLeft", {-100, 0, 0});
    Box("OtherLayer", {0, 0, 3}).gameObject().SetLayer(7);
    auto& child = Box("Child", {1, 0, 0});
    // Child is created before Parent, as the inner Box call runs later, yet the expected list has
    // Parent first. The order of creation alone does not decide the result.
    child.gameObject().transform().SetParent(&Box("Parent", {0, 1, 0}).gameObject().transform());
    // Clears bit 7 and leaves the others set, so the camera skips layer 7 and draws the remaining
    // layers.
    camera.cullingMask = ~(1u << 7);

    auto queue = RenderQueue::Gather(host.world());
    auto view = queue.ViewOf(camera);
    EXPECT_EQ(Names(view.opaque), (std::vector<std::string>{"Shown", "Parent", "Child"}));
    EXPECT_TRUE(view.transparent.empty());
}

TEST_F(RenderQueueTest, OpaqueDrawFrontToBackAndBlendedBackToFront) {
    Box("Near", {0, 0, 0});
    Box("Far", {0, 0, 20});
    Box("GlassNear", {0, 1, 1}, 0.5f);
    Box("GlassFar", {0, 1, 15}, 0.5f);
    Box("GlassMid", {0, 1, 8}, 0.5f);
    auto view = RenderQueue::Gather(host.world()).ViewOf(camera);
    EXPECT_EQ(Names(view.opaque), (std::vector<std::string>{"Near", "Far"}));
    // The z values 1, 15 and 8 are 11, 25 and 18 from the camera along its view, so the blended
    // boxes come out as 25, 18, 11. Blending needs the farther surface drawn first, while opaque
    // boxes go nearest first.
    EXPECT_EQ(Names(view.transparent), (std::vector<std::string>{"GlassFar", "GlassMid", "GlassNear"}));
}

TEST_F(RenderQueueTest, TheQualityLeavesOutWhatItSwitchesOff) {
    Box("Car", {0, 0, 0});
    Box("Glass", {0, 1, 0}, 0.5f);
    // A contact shadow is an ordinary blended mesh with this flag, so it lands in the transparent
    // list and is dropped only when shadows are off.
    Box("Shadow", {0, -1, 0}, 0.6f).contactShadow = true;
    auto& runner = host.world().CreateGameObject("Runner");
    runner.AddComponent<TrailRenderer>();
    // Gathered once and viewed four times: the quality filters in ViewOf and must leave the queue
    // intact for the next case.
    const auto queue = RenderQueue::Gather(host.world());

    struct Case {
        RenderQuality quality;
        std::vector<std::string> transparent;
        std::size_t trails;
    };
    // Shadows off removes just the flagged mesh, effects off just the trail, and the resolution
    // scale changes neither list. Glass and Shadow are equally far from the camera, and Glass,
    // created first, is expected first.
    const Case cases[] = {
        {{}, {"Glass", "Shadow"}, 1},
        {{.shadows = false}, {"Glass"}, 1},
        {{.effects = false}, {"Glass", "Shadow"}, 0},
        {{.resolutionScale = 0.5f, .shadows = false, .effects = false}, {"Glass"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shadows " << c.quality.shadows << ", effects " << c.quality.effects);
        const auto view = queue.ViewOf(camera, c.quality);
        EXPECT_EQ(Names(view.opaque), (std::vector<std::string>{"Car"}));
        EXPECT_EQ(Names(view.transparent), c.transparent);
        EXPECT_EQ(view.trails.size(), c.trails);
    }
}

TEST_F(RenderQueueTest, CamerasDrawBasesByDepthThenOverlays) {
    camera.depth = 2;
    auto& overlay = host.world().CreateGameObject("Overlay").AddComponent<Camera>();
    overlay.renderType = CameraType::Overlay;
    // Lower than both base cameras, to show that the type outranks the depth: bases come by depth,
    // 0 then 2, and the overlay at -5 still comes last. The disabled camera is left out.
    overlay.depth = -5;
    auto& first = host.world().CreateGameObject("First").AddComponent<Camera>();
    first.depth = 0;
    host.world().CreateGameObject("Off").AddComponent<Camera>().SetEnabled(false);
    auto queue = RenderQueue::Gather(host.world());
    ASSERT_EQ(queue.cameras.size(), 3u);
    EXPECT_EQ(queue.cameras[0], &first);
    EXPECT_EQ(queue.cameras[1], &camera);
    EXPECT_EQ(queue.cameras[2], &overlay);
}

TEST_F(RenderQueueTest, TheFirstEnabledLightAndLightingApply) {
    auto& off = host.world().CreateGameObject("Off").AddComponent<Light>();
    off.SetEnabled(false);
    auto& sun = host.world().CreateGameObject("Sun").AddComponent<Light>();
    host.world().CreateGameObject("Moon").AddComponent<Light>();
    auto& fog = host.world().CreateGameObject("Fog").AddComponent<Lighting>();
    auto queue = RenderQueue::Gather(host.world());
    // Off was created first but is disabled, and Moon comes after Sun, so Sun is the first enabled
    // light.
    EXPECT_EQ(queue.light, &sun);
    EXPECT_EQ(queue.lighting, &fog);
}

}  // namespace
}  // namespace gb::engine::render
