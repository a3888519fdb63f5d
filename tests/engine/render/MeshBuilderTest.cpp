/*
 * Builds meshes from primitive parts and checks them by geometry instead of by stored vertex
 * lists. Size comes from the bounds, while the signed volume shows in one number whether a surface
 * is closed and faces outwards. The parameterised suite covers the closed convex shapes, and
 * separate tests cover the flat disc, short capsules, placed and mirrored parts, and the errors
 * for unusable parts. The helper functions create parts with just the fields a case needs, and
 * vertices are read as plain triples, one triangle each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Error.h"
#include "engine/render/MeshBuilder.h"

namespace gb::engine::render {
namespace {
constexpr float kPi = 3.14159265f;

ModelPart Part(PrimitiveShape shape) {
    ModelPart part;
    part.shape = shape;
    return part;
}

// Signed volume by the divergence theorem: positive and right only for a closed surface
// whose triangles all face outwards.
float SignedVolume(const Mesh& mesh) {
    // Summed in double because the terms have mixed signs and can cancel when the mesh lies away
    // from the origin.
    double volume = 0;
    const auto& v = mesh.vertices();
    // Each triangle and the origin span a tetrahedron whose signed volume is a . (b x c) / 6.
    // Faces turned away from the origin add and faces turned towards it subtract, so the sum does
    // not depend on where the mesh is.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        volume += glm::dot(v[i].position, glm::cross(v[i + 1].position, v[i + 2].position)) / 6.0;
    return static_cast<float>(volume);
}

struct ShapeCase {
    const char* name;
    ModelPart part;
    glm::vec3 size;  // of the bounds
    float volume;    // of the polygonal solid, within 1%
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShapes, AreClosedOutwardFacingSolidsOfTheirSize) {
    const ShapeCase& c = GetParam();
    Mesh mesh;
    MeshBuilder::AddPrimitive(mesh, c.part);
    // Stops here on an empty mesh, for which the triangle loop below would pass without checking
    // anything.
    ASSERT_GT(mesh.triangleCount(), 0u);
    EXPECT_NEAR(mesh.bounds().size.x, c.size.x, 1e-3);
    EXPECT_NEAR(mesh.bounds().size.y, c.size.y, 1e-3);
    EXPECT_NEAR(mesh.bounds().size.z, c.size.z, 1e-3);
    EXPECT_NEAR(glm::length(mesh.bounds().center), 0, 1e-4) << "centred on the part's position";
    EXPECT_NEAR(SignedVolume(mesh), c.volume, std::abs(c.volume) * 0.01f);
    // Convex and centred: every face looks away from the centre.
    const auto& v = mesh.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec3 centroid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.f;
        // The slack of 1e-5 absorbs rounding. With the solid centred on the origin, the centroid
        // itself serves as the outward direction.
        ASSERT_GT(glm::dot(v[i].normal, centroid), -1e-5f) << "triangle " << i / 3;
        ASSERT_EQ(v[i].normal, v[i + 1].normal) << "flat shading gives a face one normal";
    }
}

// Sets the fields of all round shapes together. Callers pass 0 for a height the shape does not
// use, as for the sphere and the disc.
ModelPart WithSize(PrimitiveShape shape, float radius, float height, int segments = 24, int rings = 12) {
    ModelPart p = Part(shape);
    p.radius = radius;
    p.height = height;
    p.segments = segments;
    p.rings = rings;
    return p;
}

// Polygon area of a regular n-gon of circumradius r.
float Ngon(float r, int n) {
    // The polygon is n triangles of area r^2 * sin(2 pi / n) / 2. For r = 1 and n = 32 that is
    // 3.121, slightly less than the circle's 3.142.
    return 0.5f * n * r * r * std::sin(2 * kPi / n);
}

ModelPart BoxOf(glm::vec3 size) {
    ModelPart p = Part(PrimitiveShape::Box);
    p.size = size;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveShapes,
    ::testing::Values(ShapeCase{"Box", BoxOf({2, 3, 4}), {2, 3, 4}, 24},
                      ShapeCase{"Cylinder", WithSize(PrimitiveShape::Cylinder, 1, 2, 32), {2, 2, 2}, Ngon(1, 32) * 2},
                      ShapeCase{"Cone", WithSize(PrimitiveShape::Cone, 1, 3, 32), {2, 3, 2}, Ngon(1, 32) * 3 / 3},
                      // Finely divided round solids come within the 1% of the true ones.
                      ShapeCase{"Sphere", WithSize(PrimitiveShape::Sphere, 1, 0, 96, 64), {2, 2, 2}, 4.f / 3 * kPi},
                      ShapeCase{"Capsule",
                                WithSize(PrimitiveShape::Capsule, 0.5f, 3, 96, 64),
                                {1, 3, 1},
                                4.f / 3 * kPi * 0.125f + kPi * 0.25f * 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept out of the suite above because an open face encloses no volume. One triangle per segment
// gives 16, which leaves none for an underside.
TEST(MeshBuilder, DiscIsOneFlatFaceUp) {
    Mesh mesh;
    MeshBuilder::AddPrimitive(mesh, WithSize(PrimitiveShape::Disc, 2, 0, 16));
    EXPECT_EQ(mesh.triangleCount(), 16u);
    EXPECT_NEAR(mesh.bounds().size.y, 0, 1e-6);
    for (const auto& v : mesh.vertices()) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
}

// The two caps of radius 1 already need a height of 2, more than the 0.5 asked for. The straight
// part must become 0 and not negative, which would push the caps into each other.
TEST(MeshBuilder, CapsuleShorterThanItsCapsIsASphere) {
    Mesh mesh;
    MeshBuilder::AddPrimitive(mesh, WithSize(PrimitiveShape::Capsule, 1, 0.5f));
    EXPECT_NEAR(mesh.bounds().size.y, 2, 1e-4);
}

TEST(MeshBuilder, PartsArePlacedColouredAndMirroredWithoutTurningInsideOut) {
    ModelDescription model;
    ModelPart axle = WithSize(PrimitiveShape::Cylinder, 0.5f, 4);
    axle.rotation = {0, 0, 90};  // lies along X
    axle.position = {0, 1, 0};
    axle.color = {1, 0, 0, 1};
    ModelPart mirrored = BoxOf({1, 1, 1});
    // A negative scale on one axis reverses the winding of the triangles, so the builder has to
    // turn them back for the box to face outwards.
    mirrored.scale = {-1, 1, 1};
    mirrored.position = {0, -5, 0};
    mirrored.color = {0, 0, 1, 0.5f};
    model.parts = {axle, mirrored};
    auto mesh = MeshBuilder::Build(model, "Models/Test");

    // Turned onto its side, the axle of height 4 reaches from -2 to 2 in x, and its radius of 0.5
    // around y = 1 gives a top of 1.5.
    EXPECT_NEAR(mesh->bounds().max().x, 2, 1e-4);
    EXPECT_NEAR(mesh->bounds().max().y, 1.5f, 1e-4);
    EXPECT_NEAR(mesh->bounds().min().y, -5.5f, 1e-4);
    float volume = SignedVolume(*mesh);
    // The axle has 0.776 * 4 = 3.11 and the box 1, together 4.11. A box turned inside out would
    // count as -1 and give 2.11.
    EXPECT_NEAR(volume, Ngon(0.5f, 24) * 4 + 1, 0.02f) << "both parts still face outwards";
    int red = 0, blue = 0;
    for (const auto& v : mesh->vertices()) {
        if (v.color[0] == 255 && v.color[2] == 0 && v.color[3] == 255) ++red;
        // An alpha of 0.5 becomes 127.5 in a byte and is expected to round up to 128.
        if (v.color[2] == 255 && v.color[0] == 0 && v.color[3] == 128) ++blue;
    }
    // Together the two counts must cover the whole mesh, so no vertex may have a mixed or default
    // colour.
    EXPECT_EQ(red + blue, static_cast<int>(mesh->vertices().size()));
    // A box has 6 faces of 2 triangles with 3 vertices each, none of them shared.
    EXPECT_EQ(blue, 36);
}

TEST(MeshBuilder, EveryMeshHasItsOwnId) {
    Mesh a, b;
    EXPECT_NE(a.id(), b.id());
}

struct BadPart {
    const char* name;
    ModelPart part;
    const char* message;
};

// Overwrites the one float field chosen by the member pointer. The part is taken by value, so the
// caller's stays as it was, and the name set here is what puts "(Wheel)" into the expected
// message.
ModelPart Named(ModelPart p, float ModelPart::*field, float value) {
    p.name = "Wheel";
    p.*field = value;
    return p;
}

// Each part breaks a single rule, so the expected message does not depend on the order in which
// the builder checks them. Unnamed parts are reported by index alone.
TEST(MeshBuilder, RefusesPartsNoMeshCanBeMadeOf) {
    ModelPart manySegments = WithSize(PrimitiveShape::Cylinder, 1, 1, 300);
    ModelPart fewRings = WithSize(PrimitiveShape::Sphere, 1, 1, 12, 1);
    ModelPart flatBox = BoxOf({1, 0, 1});
    ModelPart zeroScale = BoxOf({1, 1, 1});
    zeroScale.scale = {1, 0, 1};
    ModelPart nanPosition = BoxOf({1, 1, 1});
    nanPosition.position.x = std::nanf("");
    const BadPart cases[] = {
        {"negative radius", Named(WithSize(PrimitiveShape::Cylinder, 1, 1), &ModelPart::radius, -1),
         "Model Models/Bad, part 0 (Wheel): radius must be positive"},
        {"zero height", Named(WithSize(PrimitiveShape::Cone, 1, 1), &ModelPart::height, 0),
         "Model Models/Bad, part 0 (Wheel): height must be positive"},
        {"too many segments", manySegments, "Model Models/Bad, part 0: segments must be between 3 and 256"},
        {"too few rings", fewRings, "Model Models/Bad, part 0: rings must be between 2 and 128"},
        {"flat box", flatBox, "Model Models/Bad, part 0: size must be positive"},
        {"zero scale", zeroScale, "Model Models/Bad, part 0: scale must not be 0"},
        {"NaN position", nanPosition, "Model Models/Bad, part 0: position, rotation and scale must be finite"},
    };
    for (const auto& c : cases) {
        ModelDescription model;
        model.parts = {c.part};
        try {
            MeshBuilder::Build(model, "Models/Bad");
            // Reached when Build accepts the part. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": built";
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    // A model without parts is refused too, instead of giving an empty mesh.
    EXPECT_THROW(MeshBuilder::Build(ModelDescription{}, "Models/Empty"), FormatError);
}

}  // namespace
}  // namespace gb::engine::render
