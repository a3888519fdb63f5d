/*
 * Turns each part of a model description into triangles and joins them all in one mesh. Build
 * checks a part, has AddPrimitive fill a mesh in the part's own space, then appends that mesh
 * through the part's matrix. Round shapes are put together from lathe bands between circles and
 * from flat caps, while boxes have a routine of their own. The shape routines check nothing
 * themselves, so whoever calls AddPrimitive directly must bring values that Validate would accept.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/Transform.h"

namespace gb::engine::render {
namespace {

// One circle of a surface of revolution: height, radius and the texture coordinate along the axis.
struct Row {
    float y;
    float radius;
    float v;
};

// Angle 0 points along +Z and grows towards +X, so a quarter turn gives (radius, y, 0). Lathes and
// caps both take their points from here, so with equal segments their rims meet corner for corner.
glm::vec3 OnCircle(float radius, float angle, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// Bands between consecutive rows, listed from top to bottom; a row of radius 0 is a pole.
void AddLathe(Mesh& mesh, const std::vector<Row>& rows, int segments, const glm::vec4& color) {
    // Written as k + 1 < size because size() - 1 would wrap around for an empty list. N rows give
    // N - 1 bands.
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        const Row& top = rows[k];
        const Row& bot = rows[k + 1];
        for (int i = 0; i < segments; ++i) {
            // With 4 segments, i = 1 spans u 0.25 to 0.5, which is 90 to 180 degrees. The last u1
            // is 1 rather than 0, so the texture runs to its end instead of jumping back.
            float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
            float a0 = u0 * 2 * std::numbers::pi_v<float>, a1 = u1 * 2 * std::numbers::pi_v<float>;
            // Seen from outside, a0 is on the left and a1 on the right, which makes both triangles
            // below counter-clockwise.
            glm::vec3 t0 = OnCircle(top.radius, a0, top.y), t1 = OnCircle(top.radius, a1, top.y);
            glm::vec3 b0 = OnCircle(bot.radius, a0, bot.y), b1 = OnCircle(bot.radius, a1, bot.y);
            // u runs along the axis and v around it, so stripes across v go round like treads.
            mesh.AddTriangle(b0, b1, t1, color, {bot.v, u0}, {bot.v, u1}, {top.v, u1});
            // At a top pole t0 and t1 coincide, so this triangle has no area and the one before it
            // closes the band; at a bottom pole it is the other way round.
            mesh.AddTriangle(b0, t1, t0, color, {bot.v, u0}, {top.v, u1}, {top.v, u0});
        }
    }
}

// A flat circle at height y facing up (or down).
void AddCap(Mesh& mesh, float radius, float y, bool up, int segments, const glm::vec4& color) {
    glm::vec3 c{0, y, 0};
    // Fits the circle into the unit square: x = -radius gives 0, the centre 0.5 and x = radius
    // gives 1. The radius must not be 0.
    auto uv = [&](const glm::vec3& p) { return glm::vec2(p.x / radius * 0.5f + 0.5f, p.z / radius * 0.5f + 0.5f); };
    for (int i = 0; i < segments; ++i) {
        float a0 = static_cast<float>(i) / segments * 2 * std::numbers::pi_v<float>,
              a1 = static_cast<float>(i + 1) / segments * 2 * std::numbers::pi_v<float>;
        glm::vec3 p0 = OnCircle(radius, a0, y), p1 = OnCircle(radius, a1, y);
        // The order of the rim points decides the facing: centre, p0, p1 has its normal along +Y,
        // and swapping the two turns it down.
        if (up) {
            mesh.AddTriangle(c, p0, p1, color, {0.5f, 0.5f}, uv(p0), uv(p1));
        } else {
            mesh.AddTriangle(c, p1, p0, color, {0.5f, 0.5f}, uv(p1), uv(p0));
        }
    }
}

// Rows of a capsule whose caps' centres sit at +-halfCylinder; a sphere has none between.
std::vector<Row> CapsuleRows(float radius, float halfCylinder, int rings) {
    // An odd count rounds down, so 5 rings give 2 per cap just as 4 do. The minimum of 1 keeps the
    // division by perCap valid.
    int perCap = std::max(1, rings / 2);
    float total = 2 * halfCylinder + 2 * radius;
    std::vector<Row> rows;
    for (int cap = 0; cap < 2; ++cap) {
        for (int k = 0; k <= perCap; ++k) {
            if (cap == 1 && k == 0 && halfCylinder == 0) continue;  // a sphere's equator once
            // The angle runs from the top pole (0) over the equator (90 degrees) to the bottom
            // pole (180). With 4 rings a sphere gets rows at 0, 45, 90, 135 and 180; a capsule has
            // 90 twice, and the band between those two rows is its straight side.
            float phi = (cap == 0 ? 0.f : std::numbers::pi_v<float> / 2) +
                        static_cast<float>(k) / perCap * std::numbers::pi_v<float> / 2;
            float y = radius * std::cos(phi) + (cap == 0 ? halfCylinder : -halfCylinder);
            // The poles are exact, so their slivers are dropped as degenerate.
            float ring = (cap == 1 && k == perCap) ? 0.f : radius * std::sin(phi);
            // The last value maps height to 0 at the bottom and 1 at the top. For radius 1 and
            // halfCylinder 0.5 the total is 3, so the upper equator at y = 0.5 gets (0.5 + 1.5) /
            // 3 = 2/3.
            rows.push_back({y, ring, (y + total / 2) / total});
        }
    }
    return rows;
}

void AddBox(Mesh& mesh, const glm::vec3& size, const glm::vec4& color) {
    glm::vec3 h = size * 0.5f;
    // Each face by its normal axis and sign; corners counter-clockwise seen from outside.
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            // Taken in cyclic order, so that ua cross va points along +axis: for X these are Y and
            // Z.
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            auto corner = [&](float su, float sv) {
                glm::vec3 p{0};
                p[axis] = h[axis] * sign;
                // The sign mirrors u on the negative face; without it that face would be wound the
                // wrong way and point inwards.
                p[ua] = h[ua] * su * sign;
                p[va] = h[va] * sv;
                return p;
            };
            glm::vec3 p00 = corner(-1, -1), p10 = corner(1, -1), p11 = corner(1, 1), p01 = corner(-1, 1);
            mesh.AddTriangle(p00, p10, p11, color, {0, 0}, {1, 0}, {1, 1});
            mesh.AddTriangle(p00, p11, p01, color, {0, 0}, {1, 1}, {0, 1});
        }
    }
}

// Throws on the first failed rule, with a label such as "part 2 (wheel)"; the index counts from 0.
void Check(bool ok, std::string_view model, std::size_t index, const ModelPart& part, const std::string& what) {
    if (ok) return;
    std::string label = "part " + std::to_string(index);
    if (!part.name.empty()) label += " (" + part.name + ")";
    throw FormatError("Model " + std::string(model) + ", " + label + ": " + what);
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void Validate(const ModelPart& p, std::string_view model, std::size_t index) {
    // Finiteness comes first because NaN != 0 is true and would pass the scale rule. Negative
    // scales are accepted.
    Check(Finite(p.position) && Finite(p.rotation) && Finite(p.scale), model, index, p,
          "position, rotation and scale must be finite");
    Check(p.scale.x != 0 && p.scale.y != 0 && p.scale.z != 0, model, index, p, "scale must not be 0");
    bool round = p.shape != PrimitiveShape::Box;
    if (!round) {
        // Finite is needed beside the comparison, since infinity is also greater than 0.
        Check(p.size.x > 0 && p.size.y > 0 && p.size.z > 0 && Finite(p.size), model, index, p, "size must be positive");
        return;
    }
    Check(p.radius > 0 && std::isfinite(p.radius), model, index, p, "radius must be positive");
    bool tall =
        p.shape == PrimitiveShape::Cylinder || p.shape == PrimitiveShape::Capsule || p.shape == PrimitiveShape::Cone;
    // Spheres and discs don't use the height, so a bad one is no error for them.
    if (tall) Check(p.height > 0 && std::isfinite(p.height), model, index, p, "height must be positive");
    Check(p.segments >= MeshBuilder::kMinSegments && p.segments <= MeshBuilder::kMaxSegments, model, index, p,
          "segments must be between " + std::to_string(MeshBuilder::kMinSegments) + " and " +
              std::to_string(MeshBuilder::kMaxSegments));
    if (p.shape == PrimitiveShape::Sphere || p.shape == PrimitiveShape::Capsule)
        Check(p.rings >= MeshBuilder::kMinRings && p.rings <= MeshBuilder::kMaxRings, model, index, p,
              "rings must be between " + std::to_string(MeshBuilder::kMinRings) + " and " +
                  std::to_string(MeshBuilder::kMaxRings));
}

}  // namespace

void MeshBuilder::AddPrimitive(Mesh& mesh, const ModelPart& part) {
    const glm::vec4& color = part.color;
    float h = part.height * 0.5f;
    switch (part.shape) {
        case PrimitiveShape::Box:
            AddBox(mesh, part.size, color);
            break;
        case PrimitiveShape::Cylinder:
            // Two rows make one band, the open side; the two caps close it.
            AddLathe(mesh, {{h, part.radius, 1}, {-h, part.radius, 0}}, part.segments, color);
            AddCap(mesh, part.radius, h, true, part.segments, color);
            AddCap(mesh, part.radius, -h, false, part.segments, color);
            break;
        case PrimitiveShape::Cone:
            // The top row has radius 0 and becomes the apex, so only the base needs a cap.
            AddLathe(mesh, {{h, 0, 1}, {-h, part.radius, 0}}, part.segments, color);
            AddCap(mesh, part.radius, -h, false, part.segments, color);
            break;
        case PrimitiveShape::Disc:
            AddCap(mesh, part.radius, 0, true, part.segments, color);
            break;
        case PrimitiveShape::Sphere:
            AddLathe(mesh, CapsuleRows(part.radius, 0, part.rings), part.segments, color);
            break;
        // The height includes both caps: height 2 and radius 0.5 leave 1 - 0.5 = 0.5 for half the
        // straight side.
        case PrimitiveShape::Capsule:
            // A capsule shorter than its two caps is a sphere, as physics engines take it.
            AddLathe(mesh, CapsuleRows(part.radius, std::max(0.f, h - part.radius), part.rings), part.segments, color);
            break;
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(const ModelDescription& model, std::string_view name) {
    if (model.parts.empty()) throw FormatError("Model " + std::string(name) + " has no parts");
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        Validate(part, name, i);
        // A mesh per part, so that the matrix moves this part alone and not the ones appended
        // before it.
        Mesh local;
        AddPrimitive(local, part);
        // Read from right to left: scale, then rotate, then move, so the position is neither
        // scaled nor turned. With scale 2 and position y = 1, a point at y = 0.5 ends at 2.
        glm::mat4 matrix = glm::translate(glm::mat4(1), part.position) *
                           glm::mat4_cast(scene::Transform::FromEuler(part.rotation)) *
                           glm::scale(glm::mat4(1), part.scale);
        mesh->Append(local, matrix);
    }
    return mesh;
}

}  // namespace gb::engine::render
