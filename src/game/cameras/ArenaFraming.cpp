#include "game/cameras/ArenaFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraState.h"
#include "engine/camera/Vcam.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arena/LevelViewCustomizer.h"

namespace gb::cameras {
namespace {

constexpr int kRimPoints = 48;

}  // namespace

float ArenaFraming::FitDistance(const Arena& arena, const glm::quat& rotation, const glm::vec3& lookPoint,
                                const Frame& frame) {
    const glm::quat toView = glm::inverse(rotation);
    const float across = frame.halfTangents.x * (1 - 2 * frame.side);
    const float up = frame.halfTangents.y * (1 - 2 * frame.top);
    const float down = frame.halfTangents.y * (1 - 2 * frame.bottom);
    float distance = 0;
    for (int i = 0; i < kRimPoints; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / kRimPoints;
        glm::vec3 rim = arena.centre + glm::vec3(std::cos(angle), 0, std::sin(angle)) * arena.radius;
        for (float height : {0.f, arena.height}) {
            // The point in the camera's axes, measured from the look point: standing `d` behind it
            // puts the point z + d in front. It is in frame while |x| <= across * (z + d), etc.
            glm::vec3 p = toView * (rim + glm::vec3(0, height, 0) - lookPoint);
            distance = std::max(distance, std::abs(p.x) / across - p.z);
            distance = std::max(distance, (p.y >= 0 ? p.y / up : -p.y / down) - p.z);
        }
    }
    return distance;
}

void ArenaFraming::Inject(engine::di::Injector& in) {
    // A game scene loaded without the level services frames nothing and keeps its pose.
    in.Optional()(levelViews_);
}

bool ArenaFraming::FindArena(Arena& out) {
    auto* level = levelViews_ ? levelViews_->Level() : nullptr;
    if (!level) return false;
    if (measured_.get() != level) {
        const auto& floor = level->transform();
        Arena arena{floor.position(), level->LevelRadius, rimHeight};
        auto* customizer = level->gameObject().GetComponent<arena::LevelViewCustomizer>();
        if (auto* rim = customizer ? customizer->arenaRoot.get() : nullptr) {
            // The rim's own corners, not its bounding box: a ring's box reaches past the ring.
            for (auto* renderer : rim->GetComponentsInChildren<engine::render::MeshRenderer>()) {
                const auto* mesh = renderer->mesh();
                if (!mesh) continue;
                const glm::mat4 toWorld = renderer->transform().localToWorldMatrix();
                for (const auto& vertex : mesh->vertices()) {
                    glm::vec3 offset = glm::vec3(toWorld * glm::vec4(vertex.position, 1)) - arena.centre;
                    arena.radius = std::max(arena.radius, std::hypot(offset.x, offset.z));
                    arena.height = std::max(arena.height, offset.y);
                }
            }
        }
        arena_ = arena;
        measured_ = level;
        shift_ = glm::vec3(0);
    }
    out = arena_;
    return true;
}

void ArenaFraming::Apply(const engine::camera::Vcam& vcam, engine::camera::CameraState& state, float deltaTime) {
    Arena arena;
    if (!FindArena(arena)) return;
    if (!lens_) lens_ = engine::render::Camera::Main();
    auto* lens = lens_.get();
    if (!lens) return;

    const glm::quat rotation = vcam.transform().rotation();
    glm::vec3 wanted{0};
    if (auto* target = vcam.Follow()) {
        // Only along the view's direction on the floor: that slides the picture up or down the
        // tall screen and keeps every width. A lean across would crowd the rim against one side
        // and leave the other side's margin wide, so the arena would no longer fill the width.
        glm::vec3 ahead = rotation * glm::vec3(0, 0, 1);
        ahead.y = 0;
        if (glm::dot(ahead, ahead) > 1e-6f) {
            ahead = glm::normalize(ahead);
            wanted = ahead * (glm::dot(target->position() - arena.centre, ahead) * followWeight);
        }
    }
    if (followDamping > 0 && deltaTime > 0)
        shift_ += (wanted - shift_) * (1 - std::exp(-deltaTime * 4.6f / followDamping));
    else
        shift_ = wanted;

    const glm::vec3 lookPoint = arena.centre + shift_;
    Frame frame{lens->HalfAngleTangents(state.fieldOfView), sideMargin, topMargin, bottomMargin};
    float distance = FitDistance(arena, rotation, lookPoint, frame);
    state.rotation = rotation;
    state.position = lookPoint - (rotation * glm::vec3(0, 0, 1)) * distance;
}

}  // namespace gb::cameras
