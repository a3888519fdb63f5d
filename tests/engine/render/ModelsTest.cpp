/*
 * Checks how model files become meshes and how a MeshRenderer uses them. The fixture writes small
 * JSON models into a temporary assets folder and starts a headless engine on it, so Models::Load
 * reads those files by path without extension. Loaded results stay in a static cache that outlives
 * a single test, so it is cleared around the tests that load models. Later tests go through a
 * renderer, a template, the shipped assets and finally Material on its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::render {
namespace {

class ModelsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the assets folder and the engine already
    // exist when the files are written. The cache is cleared because it is keyed by paths that
    // other tests use as well. Crate is the one valid model; each of the others breaks a different
    // rule.
    ModelsTest() {
        Models::ClearCache();
        RegisterRenderComponents();
        Write("Models/Crate.json", R"({ "parts": [ { "shape": "Box", "size": [2, 1, 1], "color": [1, 0, 0, 1] } ] })");
        Write("Models/Broken.json", R"({ "parts": [ { "shape": "Box", "size": [2, 1 )");
        Write("Models/Wrong.json", R"({ "parts": [ { "shape": "Pyramid" } ] })");
        Write("Models/Flat.json", R"({ "parts": [ { "shape": "Sphere", "radius": 0 } ] })");
        Write("Models/Empty.json", R"({ "parts": [] })");
        Write("Models/Blank.json", R"({})");
    }
    ~ModelsTest() override { Models::ClearCache(); }

    // Creates the parent folders first, since an ofstream does not make them. The temporary stream
    // closes at the end of the statement, so the text is on disk before the next call.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.path() / path).parent_path());
        std::ofstream(assets.path() / path) << text;
    }

    // Must stay declared before host: members are initialised in declaration order and host takes
    // this folder's path. Destruction runs the other way, so the folder outlives the engine.
    test::TempDir assets;
    test::HeadlessEngine host{assets.path()};
};

TEST_F(ModelsTest, AModelIsBuiltOnceAndShared) {
    auto first = Models::Load("Models/Crate");
    ASSERT_NE(first, nullptr);
    // Compares the pointers, not the contents: the second load has to return the very same mesh.
    EXPECT_EQ(Models::Load("Models/Crate"), first);
    EXPECT_NEAR(first->bounds().size.x, 2, 1e-5);
}

TEST_F(ModelsTest, MissingAndInvalidModelsGiveNoMeshAndOneErrorEach) {
    struct Case {
        const char* path;
        const char* error;  // the start of the error line
    };
    const Case cases[] = {
        {"Models/Nope", "Model Models/Nope wasn't found"},
        {"Models/Broken", "Model Models/Broken is invalid: Invalid JSON"},
        {"Models/Wrong", "Model Models/Wrong is invalid: Cannot read 'parts[0].shape'"},
        {"Models/Flat", "Model Models/Flat is invalid: Model Models/Flat, part 0: radius must be positive"},
        {"Models/Empty", "Model Models/Empty is invalid: Model Models/Empty has no parts"},
        {"Models/Blank", "Model Models/Blank is invalid: Model Models/Blank has no parts"},
        {"../Models/Crate", "Model ../Models/Crate wasn't found"},
    };
    for (const auto& c : cases) {
        // Cleared once per case and not between the two loads, so the count below covers both. A
        // second attempt at a bad path must return null again without logging another error.
        host.log.Clear();
        EXPECT_EQ(Models::Load(c.path), nullptr) << c.path;
        EXPECT_EQ(Models::Load(c.path), nullptr) << c.path;
        auto errors = host.log.Texts(core::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        // rfind with position 0 can only match at the start of the text, so this is a prefix test.
        // The rest of the line, such as the JSON parser's own wording, may vary.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

TEST_F(ModelsTest, RendererFollowsItsModelFieldAndCodeMeshes) {
    auto& object = host.world().CreateGameObject("Crate");
    object.transform().SetPosition({10, 0, 0});
    object.transform().SetLocalScale({2, 2, 2});
    auto& renderer = object.AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.mesh(), nullptr);
    EXPECT_EQ(renderer.bounds().center, glm::vec3(10, 0, 0)) << "no mesh: an empty box at the object";

    renderer.model = "Models/Crate";
    ASSERT_NE(renderer.mesh(), nullptr);
    Bounds box = renderer.bounds();
    // The crate is 2 wide and the object is scaled by 2, which gives 4 in world space. The centre
    // stays at the object's x of 10, because scaling happens about the object's own origin.
    EXPECT_NEAR(box.size.x, 4, 1e-4);
    EXPECT_NEAR(box.center.x, 10, 1e-4);

    auto own = std::make_shared<Mesh>();
    own->AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, glm::vec4(1));
    renderer.SetMesh(own);
    renderer.model = "Models/Nope";  // a code mesh is kept until another is set
    EXPECT_EQ(renderer.mesh(), own.get());
    // Dropping the code mesh makes the model field count again. It now names a missing model, so
    // mesh() is null and the load error turns up in the log.
    renderer.SetMesh(nullptr);
    EXPECT_EQ(renderer.mesh(), nullptr);
    EXPECT_TRUE(host.log.Contains("Model Models/Nope wasn't found"));
}

TEST_F(ModelsTest, TemplatesSetTheModelAndMaterial) {
    scene::Template crate{"Test/Crate", nlohmann::json::parse(R"({
        "name": "Crate",
        "components": [ { "type": "MeshRenderer", "model": "Models/Crate",
                          "material": { "shader": "Unlit", "color": [0.5, 1, 1, 0.25],
                                        "floats": { "Dissolve": 0.3 }, "vectors": { "_TimeOffset": [0, -2, 0, 0] } } } ]
    })")};
    // Instantiate needs a scene to put the object in, so one is created and made active first.
    host.world().SetActiveScene(host.world().CreateScene("Models"));
    auto& object = scene::Instantiate(crate, *host.world().activeScene());
    auto* renderer = object.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->mesh(), nullptr);
    EXPECT_EQ(renderer->material.shader, ShaderKind::Unlit);
    EXPECT_FLOAT_EQ(renderer->material.color.a, 0.25f);
    EXPECT_FLOAT_EQ(renderer->material.GetFloat("Dissolve"), 0.3f);
    EXPECT_EQ(renderer->material.GetVector("_TimeOffset"), glm::vec4(0, -2, 0, 0));
}

TEST(ShippedModels, EveryModelInTheAssetsBuilds) {
    test::HeadlessEngine host;
    // Here the same "Models/..." paths refer to the shipped assets, so meshes cached from another
    // folder must not answer for them.
    Models::ClearCache();
    int models = 0;
    const auto root = host.DefaultAssets() / "Models";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;  // folders group models, e.g. the cars'
        // Turns a file path into a load path: root/Cars/A.json becomes Cars/A, then Models/Cars/A.
        // Calling replace_extension without an argument removes the extension, and generic_string
        // gives forward slashes on every platform.
        auto relative = std::filesystem::relative(entry.path(), root).replace_extension();
        std::string path = "Models/" + relative.generic_string();
        auto mesh = Models::Load(path);
        ASSERT_NE(mesh, nullptr) << path << ": " << ::testing::PrintToString(host.log.Texts(core::LogLevel::Error));
        EXPECT_GT(mesh->triangleCount(), 0u) << path;
        ++models;
    }
    // Without this, an empty Models folder would pass, as the loop would check nothing.
    EXPECT_GT(models, 0);
    Models::ClearCache();
}

TEST(Material, FloatsAndVectorsShareNames) {
    Material m;
    EXPECT_FALSE(m.HasProperty("Dissolve"));
    EXPECT_EQ(m.GetFloat("Dissolve"), 0);
    // A float reads back as a vector with the value in x and zeros elsewhere, so 0.5 becomes (0.5,
    // 0, 0, 0).
    m.SetFloat("_TimeOffset", 0.5f);
    EXPECT_EQ(m.GetVector("_TimeOffset"), glm::vec4(0.5f, 0, 0, 0));
    EXPECT_TRUE(m.HasFloat("_TimeOffset"));
    m.SetVector("_TimeOffset", {0, -0.3f, 0, 0});
    EXPECT_FALSE(m.HasFloat("_TimeOffset")) << "the vector replaced the float";
    EXPECT_FLOAT_EQ(m.GetFloat("_TimeOffset"), 0);
    EXPECT_FLOAT_EQ(m.GetVector("_TimeOffset").y, -0.3f);
}

}  // namespace
}  // namespace gb::engine::render
