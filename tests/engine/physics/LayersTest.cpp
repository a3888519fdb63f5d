/*
 * Checks layer rules from the settings data up to their effect on bodies and queries. The first
 * tests build a LayerTable directly from LayerSettings and need no engine. The next ones create a
 * HeadlessEngine and go through the static Layers functions and the JSON form of LayerMask. The
 * last ones use the PhysicsTest fixture, where a layer name given to an object decides whether a
 * falling ball is stopped and which colliders a mask lets a query see.
 */
#include "engine/core/Error.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/serial/Json.h"

namespace gb::engine::physics::testing {
namespace {

TEST(LayerTableTest, NamesAndIgnoredPairsMakeASymmetricMatrix) {
    // A name's position in the first list is its layer number, so "Car" is 3 and "Bullet" is 4. A
    // pair may name one layer twice, which keeps objects of that layer from colliding with each
    // other.
    LayerSettings settings{{"Default", "", "Ignore Raycast", "Car", "Bullet"},
                           {{"Bullet", "Bullet"}, {"Car", "Bullet"}}};
    LayerTable table = LayerTable::From(settings);
    EXPECT_EQ(table.NameToLayer("Car"), 3);
    EXPECT_EQ(table.NameToLayer(""), -1);
    EXPECT_EQ(table.NameToLayer("Wall"), -1);
    EXPECT_EQ(table.LayerToName(4), "Bullet");
    EXPECT_EQ(table.LayerToName(1), "");
    // Numbers past the last layer give an empty name instead of an error.
    EXPECT_EQ(table.LayerToName(40), "");
    EXPECT_FALSE(table.Collide(3, 4));
    EXPECT_FALSE(table.Collide(4, 3));
    EXPECT_FALSE(table.Collide(4, 4));
    EXPECT_TRUE(table.Collide(3, 3));
    EXPECT_TRUE(table.Collide(0, 4));
    EXPECT_TRUE(table.Collide(3, 31));  // unnamed layers collide with everything
    // -1 is what NameToLayer returns for an unknown name, so a failed lookup passed on to
    // CollisionMask yields a mask that matches nothing.
    EXPECT_EQ(table.CollisionMask(-1), 0u);
}

TEST(LayerTableTest, InvalidSettingsAreRejectedWithTheReason) {
    struct Case {
        LayerSettings settings;
        const char* message;
    };
    // The 33 empty names are reported as too many layers, not as duplicates: an empty entry leaves
    // a layer unnamed and may be repeated.
    const Case cases[] = {
        {{std::vector<std::string>(33, ""), {}}, "There are 33 layers; at most 32 exist"},
        {{{"Default", "Car", "", "Car"}, {}}, "Layer name 'Car' is used twice"},
        {{{"Ground"}, {}}, "Layer 0 must be 'Default'"},
        {{{"Default", "", "Car"}, {}}, "Layer 2 is 'Ignore Raycast'; it cannot be 'Car'"},
        {{{"Default"}, {{"Default", "Wall"}}}, "Ignored collision names the unknown layer 'Wall'"},
        {{{"Default"}, {{"Default"}}}, "Each ignored collision names two layers"},
    };
    for (const auto& c : cases) {
        try {
            LayerTable::From(c.settings);
            // Reached only if From accepts the settings. An exception of another type is not
            // caught here and fails the test through the framework.
            ADD_FAILURE() << c.message;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(LayersAssetTest, TheProjectLayersAreReadFromTheSettingsAsset) {
    test::HeadlessEngine host;
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), Layers::kIgnoreRaycastLayer);
    for (const char* name : {"Ground", "Wall", "Car", "Bullet", "Mine", "Minion", "Trigger"})
        EXPECT_GE(Layers::NameToLayer(name), 0) << name;
    // A mask holds one bit per layer, 1 shifted left by the layer number, so the order of the
    // names has no effect.
    EXPECT_EQ(Layers::GetMask({"Car", "Minion"}),
              (1u << Layers::NameToLayer("Car")) | (1u << Layers::NameToLayer("Minion")));
    EXPECT_EQ(Layers::GetMask("Car", "Minion"), Layers::GetMask({"Minion", "Car"}));
    // One unknown name fails the whole call; the mask is not built from the names that are known.
    EXPECT_THROW(Layers::GetMask({"Car", "Cars"}), ArgumentError);
    const LayerTable& table = Layers::Table();
    EXPECT_FALSE(table.Collide(Layers::NameToLayer("Bullet"), Layers::NameToLayer("Bullet")));
    EXPECT_TRUE(table.Collide(Layers::NameToLayer("Car"), Layers::NameToLayer("Wall")));
    EXPECT_EQ(host.log.Count(core::LogLevel::Error), 0u);
}

// A minimal reflected type, so that the mask is read as a field of a larger JSON object and not on
// its own.
struct Locator {
    LayerMask mask;
    template <class V>
    static void Reflect(V& v) {
        v("mask", &Locator::mask);
    }
};

TEST(LayerMaskTest, TemplatesNameLayersOrGiveBits) {
    test::HeadlessEngine host;
    // Every text passed in is well-formed JSON, so the errors expected below come from converting
    // the value to a mask, not from parsing.
    auto read = [](const char* text) { return serial::FromJson<Locator>(nlohmann::json::parse(text)).mask.value; };
    EXPECT_EQ(read(R"({"mask": ["Car", "Minion"]})"), Layers::GetMask({"Car", "Minion"}));
    // A number is taken as the bits themselves: 6 is binary 110, which selects layers 1 and 2, not
    // layer 6.
    EXPECT_EQ(read(R"({"mask": 6})"), 6u);
    EXPECT_EQ(read(R"({"mask": []})"), 0u);
    EXPECT_THROW(read(R"({"mask": ["Car", "Tank"]})"), Error);
    EXPECT_THROW(read(R"({"mask": "Car"})"), Error);
    // JSON arrays compare in order. The mask cannot remember that "Car" was given first, so the
    // codec's own order decides the output.
    EXPECT_EQ(serial::JsonCodec<LayerMask>::Write(LayerMask{Layers::GetMask({"Car", "Wall"})}),
              nlohmann::json::parse(R"(["Wall", "Car"])"));
    // Bit 30 is written as a plain number, not as a list of names, so the bit is not lost.
    EXPECT_EQ(serial::JsonCodec<LayerMask>::Write(LayerMask{1u << 30}), nlohmann::json(1u << 30));
}

using LayerFilteringTest = PhysicsTest;

TEST_F(LayerFilteringTest, TheMatrixDecidesWhatTouches) {
    struct Case {
        const char* ballLayer;
        bool restsOnGround;
    };
    const Case cases[] = {{"Car", true}, {"Minion", true}, {"Bullet", false}, {"Trigger", false}};
    Ground();
    std::vector<Rigidbody*> balls;
    float x = -6;
    // The balls land at x = -3, 0, 3 and 6. With a radius of 0.5 they stay clear of each other, so
    // the ground alone decides the result.
    for (const auto& c : cases) balls.push_back(&Ball(c.ballLayer, {x += 3, 1, 0}, 0.5f, c.ballLayer));
    Seconds(1.5f);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // A resting ball's centre is one radius above the ground's top at y = 0. The ground box
        // ends at y = -1, so a centre below -2 has passed right through it.
        if (cases[i].restsOnGround)
            EXPECT_NEAR(balls[i]->position().y, 0.5f, 0.03f) << cases[i].ballLayer;
        else
            EXPECT_LT(balls[i]->position().y, -2) << cases[i].ballLayer;
    }
}

TEST_F(LayerFilteringTest, ChangingAnObjectsLayerChangesWhatItTouches) {
    Ground();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, "Car");
    Seconds(0.5f);
    EXPECT_NEAR(ball.position().y, 0.5f, 0.03f);
    // The ball is already resting on the ground here, so the new layer has to end an existing
    // contact, not just prevent a future one.
    ball.gameObject().SetLayer(Layers::NameToLayer("Bullet"));
    Seconds(0.5f);
    EXPECT_LT(ball.position().y, -0.5f);
}

TEST_F(LayerFilteringTest, QueriesSeeOnlyTheLayersOfTheirMask) {
    // The spheres overlap on purpose. Along X, "Hidden" spans -1 to 0, "Car" -0.5 to 0.5 and
    // "Wall" 0 to 1, so a ray coming from x = -5 meets them in that order and the mask decides
    // which one is reported.
    StaticSphere("Car", {0, 0, 0}, 0.5f, "Car");
    StaticSphere("Wall", {0.5f, 0, 0}, 0.5f, "Wall");
    StaticSphere("Hidden", {-0.5f, 0, 0}, 0.5f, "Ignore Raycast");
    Collider* found[4];
    ASSERT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found, Layers::GetMask({"Car"})), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "Car");
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found, Layers::GetMask({"Car", "Wall"})), 2);
    // Without a mask OverlapSphere also counts the "Ignore Raycast" sphere, unlike Raycast below.
    // An explicit mask of 0 matches nothing and does not mean "use the default".
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found), 3);
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found, 0), 0);

    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, 20, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Car");  // "Ignore Raycast" is skipped by default
    ASSERT_TRUE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, 20, hit, Layers::kAllLayers));
    EXPECT_EQ(hit.collider->gameObject().name(), "Hidden");
    ASSERT_TRUE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, 20, hit, Layers::GetMask({"Wall"})));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
}

}  // namespace
}  // namespace gb::engine::physics::testing
