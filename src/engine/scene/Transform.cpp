/*
 * Keeps a tree of poses in which the local position, rotation and scale are stored and the world
 * pose is worked out on demand. Local setters store their value and mark the subtree stale; the
 * next world read climbs to the nearest fresh ancestor and recomputes on the way back down. World
 * setters convert into the parent's space and hand over to the local setters, so they need no
 * cache handling of their own. Sibling order lives in the parent's child list, or in the scene's
 * root list for an object without a parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gb::engine::scene {

// Reads the parent through World() as well, so once a transform is fresh its ancestors are too.
// MarkWorldStale depends on this when it stops early.
const Transform::WorldPose& Transform::World() const {
    if (!worldStale_) return world_;
    const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        const WorldPose& above = parent_->World();
        world_.matrix = above.matrix * local;
        world_.position = glm::vec3(above.matrix * glm::vec4(localPosition_, 1));
        world_.rotation = above.rotation * localRotation_;
        // Scales multiply per axis, so the skew of a rotated child under an unevenly scaled parent
        // shows only in the matrix.
        world_.scale = above.scale * localScale_;
    } else {
        world_ = {local, localPosition_, localRotation_, localScale_};
    }
    worldStale_ = false;
    return world_;
}

void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkWorldStale();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    localRotation_ = r;
    MarkWorldStale();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkWorldStale();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1));
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    // world = parent * local, hence local = inverse(parent) * world; the order of the factors
    // matters for quaternions.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction to normalize, so the rotation
    // stays as it was.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    // quatLookAtLH looks down +Z, matching this engine's forward axis.
    SetRotation(glm::quatLookAtLH(dir, worldUp));
}

// Leaves the cached world pose alone; SetParent marks it stale once the new link is in place.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // would make a cycle
    // A destroyed object's memory goes soon: linking it either way would leave a dangling link.
    if (newParent && (gameObject_->IsDestroyed() || newParent->gameObject().IsDestroyed())) return;
    // The world pose has to be read while the old parent is still linked.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    bool wasActive = gameObject_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldStale();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        // With world scale 6 under a parent scale of -2 this gives 6 / 2 * -1 = -3, and -3 * -2 is
        // 6 again. On an axis where the parent's scale is 0, sign() makes the local scale 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }
    gameObject_->OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_->RootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        // A root's siblings are the other roots of its scene.
        auto& roots = gameObject_->scene().roots_;
        if (std::find(roots.begin(), roots.end(), gameObject_) == roots.end()) return;
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject_), roots.end());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, gameObject_);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the size is the last valid place: moving A to 5 in A, B, C
    // leaves B, C, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// An empty path returns this transform, and empty or "." parts are skipped. The first child with a
// matching name is taken for good: a later sibling of the same name is not tried if the rest of
// the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

glm::quat Transform::FromEuler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // Z first, then X, then Y
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of FromEuler's Y*X*Z order; angles in [0, 360).
    glm::mat3 m = glm::mat3_cast(q);
    // glm indexes column first: for Y*X*Z, m[2][1] is -sin(x). Rounding can push it just past 1,
    // hence the clamp.
    float sx = std::clamp(-m[2][1], -1.f, 1.f);
    // atan2 keeps full precision near straight up or down, where asin loses it.
    float x = std::atan2(sx, std::hypot(m[0][1], m[1][1])), y, z;
    // Both atan2 calls divide out cos(x), which nears 0 within about 0.8 degrees of straight up or
    // down.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Yaw and roll turn about the same axis here, so yaw takes both: (90, 50, 20) comes back
        // as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.f);
        if (deg[i] < 0) deg[i] += 360.f;
        // A tiny negative angle such as -0.0001 would otherwise read as 359.9999 instead of 0.
        if (deg[i] >= 359.9995f) deg[i] = 0;
    }
    return deg;
}

}  // namespace gb::engine::scene
