#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::scene {
class World;
}

namespace gb::engine::render {

enum class CameraType { Base, Overlay };
GB_ENUM_NAMES(CameraType, Base, Overlay)

// What a camera does to the screen before it draws.
enum class CameraClear { SolidColor, DepthOnly, Nothing };
GB_ENUM_NAMES(CameraClear, SolidColor, DepthOnly, Nothing)

// Looks along its object's forward (+Z) axis. Base cameras draw in order of depth, the
// one with the lowest depth being the main camera; overlay cameras then draw over them,
// keeping the picture and clearing only depth. Framing is portrait: on a screen narrower
// than the reference resolution the reference's horizontal field of view is kept, so
// the sides of the arena never leave the picture; on wider screens the vertical one is.
class Camera : public scene::Behaviour {
public:
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;  // unit length
    };

    CameraType renderType = CameraType::Base;
    float depth = 0;
    float fieldOfView = 60;  // vertical, degrees, at the reference aspect
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height at the reference aspect
    CameraClear clearFlags = CameraClear::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn, bit per layer
    glm::vec2 referenceResolution{1080, 1920};

    template <class V>
    static void Reflect(V& v) {
        v("renderType", &Camera::renderType);
        v("depth", &Camera::depth);
        v("fieldOfView", &Camera::fieldOfView);
        v("nearClipPlane", &Camera::nearClipPlane);
        v("farClipPlane", &Camera::farClipPlane);
        v("orthographic", &Camera::orthographic);
        v("orthographicSize", &Camera::orthographicSize);
        v("clearFlags", &Camera::clearFlags);
        v("backgroundColor", &Camera::backgroundColor);
        v("cullingMask", &Camera::cullingMask);
        v("referenceResolution", &Camera::referenceResolution);
    }

    // The enabled base camera with the lowest depth in the world's loaded scenes, or nullptr.
    static Camera* Main(const scene::World& world);

    // The screen in pixels of the engine that runs this camera (the default window before it has one).
    glm::vec2 ScreenSize() const;
    float aspect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    glm::mat4 projectionMatrix() const;
    // World to view space (GL convention: the camera looks down -Z there).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Pixels from the bottom-left of the screen; z is the distance in front of the camera
    // (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // 0..1 across the screen; z as above.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point at screen pixel (x, y), z units in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // Tangents of the half view angles across and up this screen for a perspective lens of
    // `verticalFieldOfView` degrees at the reference aspect, after portrait framing.
    glm::vec2 HalfAngleTangents(float verticalFieldOfView) const;

private:
    // Vertical half-angle tangent, or half height for orthographic cameras, after portrait framing.
    float FramedHalfHeight() const;
    float PortraitFramed(float halfHeight) const;
};

}  // namespace gb::engine::render
