/*
 * Picks the main camera, builds its view and projection matrices, and converts points between
 * world, viewport and screen. PortraitFramed enlarges the vertical extent on narrow screens, and
 * both the projection and the half-angle tangents go through it, so they agree. The conversions
 * use the combined matrix or its inverse and carry depth as distance along the camera's forward
 * axis, so a screen point can be turned back into its world point.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::render {

// The lowest depth wins, and on a tie the camera met first stays. Null when no enabled base camera
// exists.
Camera* Camera::Main(const scene::World& world) {
    Camera* best = nullptr;
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled() || camera->renderType != CameraType::Base) continue;
        if (!best || camera->depth < best->depth) best = camera;
    }
    return best;
}

glm::vec2 Camera::ScreenSize() const {
    // Until both sizes are positive a portrait default stands in, so aspect() does not divide by
    // zero.
    const auto& info = app::Engine::Of(gameObject()).info();
    if (info.screenWidth > 0 && info.screenHeight > 0) return {info.screenWidth, info.screenHeight};
    return {540, 960};
}

float Camera::aspect() const {
    glm::vec2 size = ScreenSize();
    return size.x / size.y;
}

float Camera::FramedHalfHeight() const {
    return PortraitFramed(orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f));
}

float Camera::PortraitFramed(float half) const {
    float reference = referenceResolution.y > 0 ? referenceResolution.x / referenceResolution.y : 0;
    float current = aspect();
    // Keeps the reference width in view: with a reference of 0.5625 and an aspect of 0.45, half
    // grows by 1.25. It must be an extent or a tangent, not an angle, because width scales with
    // those.
    if (reference > 0 && current > 0 && current < reference) half *= reference / current;
    return half;
}

glm::vec2 Camera::HalfAngleTangents(float verticalFieldOfView) const {
    float up = PortraitFramed(std::tan(glm::radians(verticalFieldOfView) * 0.5f));
    return {up * aspect(), up};
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    float half = FramedHalfHeight();
    if (orthographic) return glm::ortho(-half * a, half * a, -half, half, nearClipPlane, farClipPlane);
    // Here half is a tangent, so atan turns it back into the angle glm expects.
    return glm::perspective(2.f * std::atan(half), a, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const auto& t = transform();
    glm::vec3 right = t.right(), up = t.up(), forward = t.forward(), eye = t.position();
    glm::mat4 view(1);
    // Rows: right, up, -forward; GL cameras look down -Z.
    for (int c = 0; c < 3; ++c) {
        view[c][0] = right[c];
        view[c][1] = up[c];
        view[c][2] = -forward[c];
    }
    // The translation is the eye measured along each row's axis and negated; the third row is
    // already negated, hence its plus sign.
    view[3][0] = -glm::dot(right, eye);
    view[3][1] = -glm::dot(up, eye);
    view[3][2] = glm::dot(forward, eye);
    return view;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1);
    float distance = glm::dot(world - transform().position(), transform().forward());
    // A point level with a perspective camera has no projection, so the centre is returned. Behind
    // the camera w is negative, which mirrors x and y, so callers need to check the sign of the
    // distance.
    if (clip.w == 0) return {0.5f, 0.5f, distance};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 viewport = WorldToViewportPoint(world);
    glm::vec2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec2 size = ScreenSize();
    glm::vec2 ndc = screen / size * 2.f - 1.f;
    glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Ray ray = ScreenPointToRay(glm::vec2(screen));
    glm::vec3 forward = transform().forward();
    // Along the ray to the plane `screen.z` in front of the camera.
    float along = glm::dot(ray.direction, forward);
    glm::vec3 eye = transform().position();
    // Parallel rays start on the near plane, so the depth already covered there is subtracted.
    if (orthographic) return ray.origin + forward * (screen.z - glm::dot(ray.origin - eye, forward));
    // One unit along the ray gains only part of a unit in depth: when that part is 0.8, reaching
    // depth 8 takes 10 units.
    return eye + ray.direction * (screen.z / along);
}

}  // namespace gb::engine::render
