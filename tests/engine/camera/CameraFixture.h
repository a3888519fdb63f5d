/*
 * Sets up the scene the camera tests share: a main camera whose lens and brain live on one object,
 * plus helpers to add virtual cameras and let time pass. Tests change a camera, step the host and
 * read the result through the brain's transform.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/Vcam.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::camera::testing {

// A headless engine (60 frames a second of virtual time) with a main camera and its brain.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        auto& main = host.world().CreateGameObject("Main Camera");
        lens = &main.AddComponent<render::Camera>();
        brain = &main.AddComponent<CameraBrain>();
        brain->defaultBlend = {tween::Ease::Linear, 1};
    }

    Vcam& MakeVcam(const std::string& name, glm::vec3 position, float fieldOfView = 60, bool active = true) {
        auto& object = host.world().CreateGameObject(name);
        object.transform().SetPosition(position);
        // Set before the Vcam is added, so a camera made inactive does not become a candidate
        // until the test activates its object.
        object.SetActive(active);
        auto& vcam = object.AddComponent<Vcam>();
        vcam.fieldOfView = fieldOfView;
        return vcam;
    }
    glm::vec3 CameraPosition() { return brain->transform().position(); }
    // Rounds to whole frames: 0.5 - 1/60 s gives 29.
    void Seconds(float seconds) { host.Step(static_cast<int>(std::lround(seconds * 60))); }

    test::HeadlessEngine host;
    render::Camera* lens = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace gb::engine::camera::testing
