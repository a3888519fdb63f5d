/*
 * Checks that a SkinnedMeshRenderer blends its base model towards a shape model by a weight from 0
 * to 100. The fixture writes the models to a temporary folder, and Make instantiates a renderer
 * from a JSON template with one blend shape. Tests set a weight and then read mesh(), measuring
 * the smallest x of the result, which moves from -1 at rest to -4 when fully stretched. Failure
 * cases cover a shape that does not fit, bad indices and shapes replaced later.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/render/Models.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::render {
namespace {

// A unit box whose stretched shape reaches four units along -x and a model that does not match it.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    // Stub spans x from -1 to 0 and Long from -4 to 0, both single boxes, so their vertices
    // correspond and x = 0 stays fixed while the other end moves. Ball is a sphere, whose vertices
    // cannot be paired with a box's. Make needs the active scene set here.
    SkinnedMeshRendererTest() {
        Models::ClearCache();
        RegisterRenderComponents();
        Write("Models/Stub.json",
              R"({ "parts": [ { "shape": "Box", "size": [1, 1, 1], "position": [-0.5, 0, 0] } ] })");
        Write("Models/Long.json", R"({ "parts": [ { "shape": "Box", "size": [4, 1, 1], "position": [-2, 0, 0] } ] })");
        Write("Models/Ball.json", R"({ "parts": [ { "shape": "Sphere" } ] })");
        host.world().SetActiveScene(host.world().CreateScene("Skins"));
    }
    ~SkinnedMeshRendererTest() override { Models::ClearCache(); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.path() / path).parent_path());
        std::ofstream(assets.path() / path) << text;
    }

    // Joins the shape's path into the JSON text as it stands, so it must not contain quotes or
    // backslashes. The scene owns the renderer that is returned.
    SkinnedMeshRenderer& Make(const char* shapeModel) {
        scene::Template skin{"Test/Skin", nlohmann::json::parse(std::string(R"({
            "name": "Tongue",
            "components": [ { "type": "SkinnedMeshRenderer", "model": "Models/Stub",
                              "blendShapes": [ { "name": "Stretch", "model": ")") +
                                                                shapeModel + R"(" } ] } ] })")};
        return *scene::Instantiate(skin, *host.world().activeScene()).GetComponent<SkinnedMeshRenderer>();
    }

    static float MinX(const Mesh& mesh) { return mesh.bounds().min().x; }

    // Comes before host, which is constructed from this folder's path.
    test::TempDir assets;
    test::HeadlessEngine host{assets.path()};
};

TEST_F(SkinnedMeshRendererTest, TheWeightMovesEveryVertexPartOfTheWayToTheShape) {
    auto& tongue = Make("Models/Long");
    ASSERT_EQ(tongue.blendShapeCount(), 1);
    EXPECT_EQ(tongue.GetBlendShapeIndex("Stretch"), 0);
    EXPECT_EQ(tongue.GetBlendShapeIndex("Curl"), -1);
    ASSERT_NE(tongue.mesh(), nullptr);
    EXPECT_NEAR(MinX(*tongue.mesh()), -1, 1e-5) << "weight 0 draws the base model";

    const struct {
        float weight;
        // The base end is at -1 and the shape's at -4, so the tip is -1 - 3 * weight / 100. For 50
        // that is -1 - 1.5 = -2.5, and for 25 it is -1.75. The final 0 shows that going back to
        // rest leaves no trace of earlier weights.
        float tipX;
    } cases[] = {{50, -2.5f}, {100, -4}, {25, -1.75f}, {0, -1}};
    for (const auto& c : cases) {
        tongue.SetBlendShapeWeight(0, c.weight);
        EXPECT_FLOAT_EQ(tongue.GetBlendShapeWeight(0), c.weight);
        ASSERT_NE(tongue.mesh(), nullptr);
        EXPECT_NEAR(MinX(*tongue.mesh()), c.tipX, 1e-4) << c.weight;
        EXPECT_EQ(tongue.mesh()->triangleCount(), Models::Load("Models/Stub")->triangleCount());
    }
    // The weight is 0 again at this point, yet the size is 4 and not 1. Bounds that cover the full
    // stretch do not depend on the current weight.
    EXPECT_NEAR(tongue.localBounds().size.x, 4, 1e-5) << "the bounds hold the fully stretched shape";
}

TEST_F(SkinnedMeshRendererTest, AnUnchangedWeightKeepsTheMesh) {
    auto& tongue = Make("Models/Long");
    tongue.SetBlendShapeWeight(0, 40);
    const Mesh* built = tongue.mesh();
    tongue.SetBlendShapeWeight(0, 40);
    EXPECT_EQ(tongue.mesh(), built);
}

// A stretching tongue changes its weight every step: the blended mesh is rebuilt in place, and
// its revision tells the GPU copy to follow.
TEST_F(SkinnedMeshRendererTest, ANewWeightRebuildsTheSameMeshInPlace) {
    auto& tongue = Make("Models/Long");
    tongue.SetBlendShapeWeight(0, 10);
    // The raw pointer is kept across weight changes on purpose: the test relies on the renderer
    // reusing this mesh object, and reads the new vertices through it.
    const Mesh* built = tongue.mesh();
    ASSERT_NE(built, nullptr);
    std::uint64_t revision = built->revision();
    for (float weight : {30.f, 60.f, 100.f}) {
        tongue.SetBlendShapeWeight(0, weight);
        EXPECT_EQ(tongue.mesh(), built) << weight;
        EXPECT_GT(built->revision(), revision) << weight;
        revision = built->revision();
        // For a weight of 30 the end is at -1 - 0.9 = -1.9, for 60 at -2.8 and for 100 at -4.
        EXPECT_NEAR(MinX(*built), -1 - 3 * weight / 100, 1e-4) << weight;
        EXPECT_EQ(built->triangleCount(), Models::Load("Models/Stub")->triangleCount());
    }
}

TEST_F(SkinnedMeshRendererTest, AShapeThatDoesNotMatchItsModelIsReportedAndIgnored) {
    auto& tongue = Make("Models/Ball");
    // Logged before the test asks for a mesh or sets a weight, so the shapes are compared with the
    // model while the template is instantiated.
    EXPECT_TRUE(host.log.Contains(
        "Blend shape 'Stretch' (Models/Ball) on 'Tongue' does not match its model Models/Stub; it is ignored"));
    // The ignored shape keeps its index, so setting its weight does not throw; it just has no
    // effect, and the mesh stays at the base model's -1.
    tongue.SetBlendShapeWeight(0, 100);
    ASSERT_NE(tongue.mesh(), nullptr);
    EXPECT_NEAR(MinX(*tongue.mesh()), -1, 1e-5);
}

TEST_F(SkinnedMeshRendererTest, AnIndexOutOfRangeIsAnErrorAndChangesNothing) {
    auto& tongue = Make("Models/Long");
    tongue.SetBlendShapeWeight(0, 30);
    // With one shape, 0 is the only valid index. GetBlendShapeIndex answers -1 for an unknown
    // name, so passing that on unchecked ends in this error.
    EXPECT_THROW(tongue.SetBlendShapeWeight(1, 50), ArgumentError);
    EXPECT_THROW(tongue.GetBlendShapeWeight(-1), ArgumentError);
    EXPECT_FLOAT_EQ(tongue.GetBlendShapeWeight(0), 30);
}

TEST_F(SkinnedMeshRendererTest, ShapesSetInCodeAfterTheRendererWokeAreLoadedWhenFirstUsed) {
    // The component is added to an active object before it has a model or shapes, so nothing can
    // be loaded at that moment. The first call that needs the shapes has to load them.
    auto& tongue = host.world().CreateGameObject("Tongue").AddComponent<SkinnedMeshRenderer>();
    tongue.model = "Models/Stub";
    tongue.blendShapes = {{"Stretch", "Models/Long"}};
    tongue.SetBlendShapeWeight(0, 100);
    ASSERT_NE(tongue.mesh(), nullptr);
    EXPECT_NEAR(MinX(*tongue.mesh()), -4, 1e-4);

    // The new shape has the same name and index as the old one, but its weight must not carry over
    // from 100. The renderer notices the changed list on the next call, with no explicit refresh.
    tongue.blendShapes = {{"Stretch", "Models/Stub"}};
    EXPECT_FLOAT_EQ(tongue.GetBlendShapeWeight(0), 0) << "new shapes start at rest";
    EXPECT_NEAR(MinX(*tongue.mesh()), -1, 1e-4) << "the old shape's mesh is gone with it";
}

}  // namespace
}  // namespace gb::engine::render
