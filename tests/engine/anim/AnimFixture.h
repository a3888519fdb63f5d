#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::anim::testing {

// A headless engine (60 frames a second of virtual time) over a private assets folder that cases
// fill with clip files, an active scene, and one animated object with a "Body" child.
class AnimTest : public ::testing::Test {
protected:
    AnimTest() {
        RegisterAnimationComponents();
        render::RegisterRenderComponents();
    }

    // Writes an asset file below the assets folder, e.g. Asset("Animations/Wave.json", "{...}").
    void Asset(const std::string& path, const std::string& text) {
        auto file = assets.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A clip file of `length` seconds with the given markers and one track moving Body from x 0 to x 10.
    ClipRef Clip(const std::string& name, float length, const std::vector<std::pair<std::string, float>>& markers,
                 bool loop = false) {
        std::string list;
        for (const auto& [marker, time] : markers)
            list += (list.empty() ? "" : ", ") + std::string("{\"name\": \"") + marker +
                    "\", \"time\": " + std::to_string(time) + "}";
        Asset("Animations/" + name + ".json",
              "{\"name\": \"" + name + "\", \"length\": " + std::to_string(length) +
                  ", \"loop\": " + (loop ? "true" : "false") + ", \"markers\": [" + list +
                  "], \"tracks\": [{\"target\": \"Body\", \"property\": \"position\", \"keys\": ["
                  "{\"time\": 0, \"value\": [0, 0, 0]}, {\"time\": " +
                  std::to_string(length) + ", \"value\": [10, 0, 0]}]}]}");
        return {AnimationClip::Load("Animations/" + name), nullptr};
    }

    float Now() { return host.clock().time(); }
    void Frames(int n = 1) { host.Step(n); }
    // Runs frames until `seconds` more of game time have passed.
    void Seconds(float seconds) {
        const float end = Now() + seconds - 1e-4f;
        while (Now() < end) host.Step();
    }

    static constexpr float kFrame = 1.0f / 60;

    test::TempDir assets;
    test::HeadlessEngine host{assets.path()};
    scene::Scene& mainScene = host.world().CreateScene("Main");
    scene::GameObject& object = host.world().CreateGameObject("Animated");
    scene::GameObject& body = [this]() -> scene::GameObject& {
        auto& child = host.world().CreateGameObject("Body");
        child.transform().SetParent(&object.transform(), false);
        return child;
    }();
    AnimationPlayer& player = object.AddComponent<AnimationPlayer>();
};

}  // namespace gb::engine::anim::testing
