#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::tween::testing {

// A headless engine (60 frames a second of virtual time) with one object to animate and a log
// of what happened on which frame.
class TweenTest : public ::testing::Test {
protected:
    test::HeadlessEngine host;
    scene::GameObject& object = host.world().CreateGameObject("Animated");
    scene::Transform& transform = object.transform();
    TweenManager& tweens = TweenManager::Of(*host.engine);
    std::vector<std::string> events;

    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(host.frame())); };
    }
    // Runs frames until `seconds` of virtual time have passed.
    void Seconds(float seconds) { host.Step(static_cast<int>(std::lround(seconds * 60))); }
};

}  // namespace gb::engine::tween::testing
